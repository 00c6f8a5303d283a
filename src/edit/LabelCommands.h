#pragma once

struct EditContext;

// The three ways into the label dialog. Each sets the dialog up and shows it
// modally over the cell under the cursor; its OK records the map, then
// writes, and a cancel changes nothing.

// Plain text.
void EnterLabelText(EditContext &ctx);
// A number over the road-number plate just stamped and recorded: OK records
// nothing more, so one undo takes plate and number away together.
void EnterRoadNumber(EditContext &ctx);
// An interchange or junction name on a green box.
void EnterInterchangeName(EditContext &ctx);

// The label half of a press on sheet B's tool row, after PlaceSheetBIcon has
// done any stamping: the text and interchange tools and the two road-number
// plates open the dialog; any other position does nothing here.
void PlaceSheetBLabel(EditContext &ctx);
