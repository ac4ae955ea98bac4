#pragma once
// The trip commissions of one region (comissaoviagem, ":0" the region), each with its fleet
// category's description, in a cache: rows added, changed and deleted through the window's
// edit panel stay pending until Gravar writes them all at once. A row needs its region and
// category, and a value greater than zero ("O Valor da Comissão deve ser maior que zero").
#include "framework/data/DataModuleBase.h"

class TDMComissViagem : public TDataModuleBase {
public:
    explicit TDMComissViagem(QObject *dono);

    TDataSet &QComissViag = Q;
    TFonteDados &DsComissViag = Ds;

    void AbrirRegiao(int regiao);
    int Regiao() const { return m_regiao; }
    // The region's rows as they stand in the cache (deleted ones left out).
    int QuantidadeLinhas() const { return Q.ativo() ? Q.quantidadeRegistros() : 0; }
    // Every pending row in one transaction (the owner's, or the module's own): new rows take
    // their keys from comissaoviagem_comissviagcod_seq in grid order, then the cache is
    // written. Refused, with nothing written, when the region has no row:
    // "Informe ao menos uma Categoria de Frota para a Região: " + its description.
    void Salvar(const QString &descricaoRegiao);
    // Back to the rows as stored.
    void Descartar();

protected:
    void QNewRecord(TDataSet &ds) override;
    void QBeforePost(TDataSet &ds) override;

private:
    void numerarNovas();
    int m_regiao = 0;
};
