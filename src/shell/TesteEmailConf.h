#pragma once
// "Testar" of the configuration window: one message through the collection rule's e-mail
// account as the window shows it. While the settings row is being edited the values typed
// (saved or not) are tested; otherwise the stored settings of the company.
class TDataSet;

void TestarEmailReguaCobranca(TDataSet &conf, int empresa);
