#pragma once
// A date edit that shows a blank for "no date" (its special text at its least date) keeps Tab
// and Shift+Tab while it shows the blank, as Qt's date edit does; after this call they leave it
// as any other control. Data-aware date edits get it when bound (VincularCampo).
class QDateEdit;

void TabSaiDaDataEmBranco(QDateEdit *data);
