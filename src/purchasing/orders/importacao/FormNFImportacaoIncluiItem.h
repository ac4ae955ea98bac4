#pragma once
#include "purchasing/orders/importacao/FormPropImportacaoIncluiItem.h"
#include "purchasing/orders/importacao/DMImportacao.h"

// The imported item dialog over the invoice: the existing item and the last entry's CFOP
// and CST come from the invoice's items and entries with the same operation kind.
class TFormNFImportacaoIncluiItem : public TFormPropImportacaoIncluiItem {
    Q_OBJECT
public:
    TFormNFImportacaoIncluiItem(const TDMImportacao &dm, const TDeclaracao &declaracao, QWidget *pai = nullptr);

protected:
    int posicaoItemExistente(int produto) const override;
    void carregarItemExistente(int posicao) override;
    void sugerirTributacao(int produto, int embalagem) override;

private:
    const TDMImportacao &m_dm;
};
