#pragma once
// "Vendedores Alternativos": representatives besides the customer's main one. Confirming a
// code (Enter, or a choice in the list) adds it, or offers to remove one already listed.
#include "registers/parties/customers/GrupoFilhoCliente.h"

class TCriadorLookup;

class TPainelVendedoresAltCli : public TGrupoFilhoCliente {
    Q_OBJECT
public:
    TPainelVendedoresAltCli(TDMCli *dm, QWidget *pai);

    QLineEdit *EditCliRCACod = nullptr, *EditRCADes = nullptr;
    QToolButton *bbRCA = nullptr;
    TCriadorLookup *Lookup = nullptr;

    // Enter in the code edit (origem: the edit, whose code is looked up first) or a code
    // chosen in the list (origem null).
    void Confirmar(QObject *origem);

protected:
    bool localizar(const QString &) override { return false; }
    void gravar() override {}
    QString chaveDaLinha() const override { return {}; }

private:
    QString m_codigoAntesLista;
};
