#pragma once
// Data module of the gift campaigns: the campaign (promo, QueryPromo) with its required
// products (promoi, QueryPromoi) and bonus products (promob, QueryPromob), all cached until the
// save writes them in one transaction. Each list row shows the product's segment, brand and
// packaging sub-segment descriptions.
#include "framework/data/DataModuleCadastro.h"

class TDMBrinde : public TDataModuleCadastro {
public:
    explicit TDMBrinde(QObject *dono);

    TDataSet &QueryPromo = Q;
    TFonteDados &DsPromo = Ds;
    TDataSet QueryPromoi, QueryPromob;
    TFonteDados DsPromoi, DsPromob;

    int Codigo() const;
    // The row of the product in the list, changed or added with the campaign's code.
    void GravarProduto(TDataSet &lista, int produto);
    bool LocalizarProduto(TDataSet &lista, int produto);
    // The checks ("Insira os produtos Requeridos", the name of a registered campaign: "Ja
    // existe uma Promoção com esse nome por favor insira outo nome"), the stamps and dates,
    // then the campaign and both lists in one transaction.
    void Salvar(const QDate &inicio, const QDate &fim);
    // The campaign and both lists in one transaction.
    static void Excluir(int campanha);

protected:
    void QNewRecord(TDataSet &ds) override;
    void QAfterScroll(TDataSet &ds) override;

private:
    void abrirListas(int codigo);
};
