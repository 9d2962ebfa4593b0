#pragma once

namespace glossary {

struct Edition;
class FormParts;

// The width of the frame around the caption bar and the client area.
inline constexpr int FormFrameWidth = 1;
// The client area as designed, before the edition fits it.
inline constexpr int DesignClientWidth = 827;
inline constexpr int DesignClientHeight = 411;

// The form's outer size: the client area, the caption bar and the frame.
int formWidth(const FormParts& parts);
int formHeight(const FormParts& parts);

// The steps that fit the designed form to the edition, in two runs around the interface
// texts, which take the list's width the first run leaves. They change places, sizes,
// visibility, the column widths and the options' start-up states only.
// The fixed geometry, the column widths and the compact arrangement.
void fitFormFrame(FormParts& parts);
// What the edition offers, shows and hides, and the options as they start.
void fitFormToEdition(FormParts& parts, const Edition& edition);

// Gives the about panel height, centred on the form.
void centreAboutPanel(const FormParts& parts, int height);

} // namespace glossary
