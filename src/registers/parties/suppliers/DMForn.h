#pragma once
// The supplier register's data: the party row (QPar) and the supplier row of forn (QPapel,
// keyed by forparcod), the negotiation conditions kept as a long text of their own, and the
// five lists that hang on the supplier. Everything is written by one save, in one transaction.
#include "registers/parties/party/DataModuleParceiro.h"
#include "registers/parties/suppliers/ListaFornecedor.h"


#include <functional>

class TDMForn : public TDataModuleParceiro {
public:
    explicit TDMForn(QObject *dono);

    TDataSet &QueryPar = QPar;
    TDataSet &QueryForn = QPapel;
    TFonteDados &DsForn = DsPapel;

    TListaFornecedor FornRep;       // representatives (fornrep)
    TListaFornecedor FTP;           // entry tax group per product (fpt)
    TListaFornecedor CFOPReverso;   // cfop_reverso
    TListaFornecedor CSTReverso;    // cst_reverso
    TListaFornecedor CSTIPIReverso; // cst_ipi_reverso

    // The negotiation conditions (forn.forcn): the text in the window, and the text as last
    // loaded or saved; the save writes it by its own statement only when they differ.
    QString CondicoesNegociacao;
    QString CondicoesCarregadas() const { return m_condicoesCarregadas; }

    // The supplier row is being inserted or altered.
    bool FornecedorEmEdicao() const { return QPapel.ativo() && QPapel.editando(); }
    // forparcod of the supplier row (0 for a new one before its save).
    int CodigoFornecedor() const;

    void Incluir() override;

    // After the lists and the negotiation text were loaded again (another supplier, a save,
    // a give-up, a new supplier).
    std::function<void()> aoRecarregar;

protected:
    void NovoPapel(TDataSet &forn) override;
    void ValidarParceiro(TDataSet &par, bool inclusao) override;
    void ValidarPapel(TDataSet &forn, bool inclusao) override;
    void GravarDependentes(int parcod, bool inclusao) override;
    void AntesExcluir(int parcod) override;
    void ExcluirDependentes(int parcod) override;
    void AposAbrir(int parcod) override;
    void AposCancelar() override;

private:
    void recarregar(int parcod);
    QString m_condicoesCarregadas;
};
