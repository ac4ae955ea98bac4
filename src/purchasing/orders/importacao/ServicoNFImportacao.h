#pragma once
// The business operations of an import entry invoice over its TDMImportacao: a new invoice,
// the change of an unnumbered one, the save and the cancel.
//
// Save: the checks first (nothing written on a refusal), then one transaction: the number
// from f_seqnf, the header, the items with their costs, each item's stock movement and one
// bound update of its stock row, the expense notes with their payables, the NF-e row, the
// supplier's payable with instalments and documents ("P" and none while payables await
// approval), the price suggestions and the blocked-stock treatment. The declaration file's
// name is checked again inside (and a unique index keeps one live invoice per file). Any
// failure rolls everything back; the invoice in memory is kept as typed.
//
// Cancel (only of an invoice issued by the supplier, "T"): the invoice row locked and its
// status read again, stock and lots taken out, the last entry put back, the payables and
// their documents removed (refused while a document is no longer open, "LA"), "EX" and the
// blocked-stock treatment; one transaction.
#include "framework/core/Excecao.h"
#include "purchasing/orders/importacao/DMImportacao.h"

#include <functional>

// A refusal of the save that names the header column whose control takes the focus.
class ErroCampoImportacao : public Excecao {
public:
    ErroCampoImportacao(QString mensagem, QString coluna) : Excecao(std::move(mensagem)), m_coluna(std::move(coluna)) {}
    const QString &coluna() const { return m_coluna; }

private:
    QString m_coluna;
};

class TServicoNFImportacao {
public:
    TServicoNFImportacao(QString titulo, TDMImportacao &dm) : m_titulo(std::move(titulo)), m_dm(dm) {}

    static inline const QString Titulo = QStringLiteral("ENTRADA DE IMPORTAÇÃO [v26.01.26.01]");

    void Novo();
    // "Não é possível alterar essa Nota Fiscal" for a numbered invoice
    void Alterar();
    // The checks, then the posting; raises (ErroCampoImportacao for a header field).
    void Gravar(int conta, int centroCusto);
    // The checks of the save in their order; T0 the server's date-time.
    void Validar(const QDateTime &t0) const;
    // The cancel; raises with the refusal or the failure.
    void Excluir();

    // test hook: runs inside the save's transaction right before the commit
    std::function<void()> AntesConfirmar;

    // --- checks the window makes around the service -----------------------------------------
    // "O arquivo: "x.xml" já foi utilizado na nota fiscal número: 12" when a live invoice
    // was built from a file of that name
    static void VerificarArquivoXML(const QString &nome);
    // "Nota Fiscal já cadastrada." for another live entry of the company, party, number and series
    static void VerificarNotaDuplicada(const TLinhaImp &nf);
    // the stock an updated invoice released must still be available (operations "C" excepted)
    void VerificarEstoqueExclusao() const;
    // refused while a freight bill includes the invoice
    void VerificarConhecimentoFrete() const;
    // The question the save asks when the exit date runs far past the emission date ("" none):
    // 8 to 10 days the milder one (No abandons), 11 or more the stronger (only Yes goes on).
    static QString PerguntaDataSaida(const QDate &emissao, const QDate &saida);
    // an employee of function 1 or 16
    static bool PodeExcluirAtualizada(int funcionario);
    // The user's own import entry left without a number (0 when none), and its removal with its
    // rows in one transaction.
    static int NotaPendente(int empresa, int funcionario);
    static void ExcluirNotaPendente(int nfcod, int empresa);

    const QString &titulo() const { return m_titulo; }

private:
    void lancarEstoqueItem(const TLinhaImp &i, const QDateTime &t0) const;
    void lancarDespesas(int nfcod, const QDateTime &t0, bool aprovacao) const;
    void lancarTitulo(int nfcod, int conta, int centroCusto, const QDateTime &t0, bool aprovacao) const;
    QString restaurarUltimaEntrada(int produto, int nfcod, QVariantList &args) const;

    QString m_titulo;
    TDMImportacao &m_dm;
};
