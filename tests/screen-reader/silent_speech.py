"""A speech server for Orca that utters nothing. Orca logs every utterance before it hands it
to its speech server, so the checks read what would be spoken from Orca's debug log, on a
machine without sound and without a speech daemon that could keep Orca waiting."""

from orca import debug, speechserver

# Orca writes its debug log through a buffer; the checks read it while Orca runs, so each line
# goes out as it is written.
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)


class SpeechServer(speechserver.SpeechServer):
    _server = None

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._server is None:
            SpeechServer._server = SpeechServer()
        return SpeechServer._server

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._server = None

    def getInfo(self):
        return ["Silent", "silent"]

    def getVoiceFamilies(self):
        return []
