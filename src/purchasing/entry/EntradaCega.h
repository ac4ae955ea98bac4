#pragma once
// Blind receiving records: the header (entrcega) and items (entrcegai) of the count of an
// entry invoice, read and written through the data module, and the service that creates the
// receiving of an invoice ("P", one item per invoice line) in the caller's transaction when
// it holds one. An item is a product in one packaging.
#include "framework/data/DataSet.h"

class TDMEntrCega {
public:
    TDMEntrCega();
    TDataSet QEntrCega, QEntrCegaI;
    void AbrirEntrada(int codigo);   // the receiving and its items
    void Gravar();                   // both caches applied in one transaction

private:
    void antesGravarCabecalho(TDataSet &ds);
};

class TServicoLancarEntradaCega {
public:
    explicit TServicoLancarEntradaCega(int nfcod) : m_nfcod(nfcod) {}
    // the new receiving's code
    int Lancar();

private:
    int m_nfcod;
};
