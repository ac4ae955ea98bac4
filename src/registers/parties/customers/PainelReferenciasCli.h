#pragma once
// "Comerciais / Pessoais": the customer's commercial and personal references. The number
// only finds a reference; a new one is appended and every reference is numbered by its
// position, commercial ones first.
#include "registers/parties/customers/GrupoFilhoCliente.h"

class QRadioButton;

class TPainelReferenciasCli : public TGrupoFilhoCliente {
    Q_OBJECT
public:
    TPainelReferenciasCli(TDMCli *dm, QWidget *pai);

    QLineEdit *EditCliRCod = nullptr, *EditCliRContato = nullptr, *EditCliRFone = nullptr, *EditCliRCel = nullptr,
              *EditCliREmail = nullptr, *EditCliRLocal = nullptr, *EditCliRDesde = nullptr, *EditCliRMaiorCompra = nullptr,
              *EditCliRUltCompra = nullptr, *EditCliRFormaPag = nullptr, *EditCliRLimite = nullptr, *EditCliRMediaAtraso = nullptr,
              *EditCliRObs = nullptr;
    QRadioButton *RadioComercial = nullptr, *RadioPessoal = nullptr;

protected:
    bool localizar(const QString &chave) override;
    void carregar() override;
    void excluir() override;
    void gravar() override;
    QString chaveDaLinha() const override;

private:
    bool m_gravando = false;
};
