#pragma once
// Data module of the country register (table pais). Countries are keyed by their
// central-bank code; new ones take theirs from seq_pais.
#include "framework/data/DataModuleCadastro.h"

inline constexpr int PaisBrasil = 1058;

class TDMPais : public TDataModuleCadastro {
public:
    explicit TDMPais(QObject *dono);
    TDataSet &QPais = Q;
    TFonteDados &DsPais = Ds;
};
