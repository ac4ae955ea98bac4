#pragma once
// A receivable title typed by hand: its checks and questions, and its save. The save writes
// the title, its instalments, one open document ("LA") per instalment with its history row and
// instalment link, and the apportionment, all in one transaction: a failure leaves none of them.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

struct TParcelaTitulo {
    int numero = 0;
    QDate vencimento, competencia;
    Decimal valor, multa, juros, desconto;
    int cobranca = 0;
    QString status;   // cprpgsta as stored ("" for a typed one)
};

struct TRateioTitulo {
    int centroCusto = 0;
    Decimal percentual;
};

struct TTituloReceber {
    int empresa = 0;
    int parceiro = 0;
    QDate emissao;
    Decimal total;
    int documento = 0;               // cprdocnum ("N.Fiscal")
    QString serie, notaFiscal, obs;  // cpr_notafiscal: an empty one takes the document number
    int conta = 0, centroCusto = 0, carteira = 0, representante = 0;
    QList<TParcelaTitulo> parcelas;
    QList<TRateioTitulo> rateio;
};

// A yes/no question to the user; true means Yes.
using PerguntaTitulo = std::function<bool(const QString &)>;

// Instalments of the total (CalcularParcelas) from the first due date, every intervalo days or
// on the same day of each month, all of the charge type; their competence is the title's issue
// date (emissao; when not given, the save takes the title's).
QList<TParcelaTitulo> GerarParcelasTitulo(int quantidade, const Decimal &total, const QDate &primeiroVencimento, int intervalo,
                                          bool mesmoDia, int cobranca, const QDate &emissao = QDate());

// Numbers the instalments 1..n in due-date order (while a title is inserted).
void RenumerarParcelasTitulo(QList<TParcelaTitulo> &parcelas);

// The hint of a title kind ("CRO" "Contas A Receber Outras" ...; "" for another).
QString DicaTipoTitulo(const QString &tipo);
// The search of the maintenance register: the receivable titles (CRC, CRO, CRV) of the company
// (":1") whose code as text is like ":0", one row per live instalment (document number with the
// instalment label), newest first, at most 200; the first two columns are code and company.
QString SQLBuscaManutencaoReceber();

// The customer's maximum term (clipz, once) for a partner; -1 when the partner is no customer.
int PrazoMaximoCliente(const TConexaoServico &conexao, int parceiro);

// The question before generating n instalments every intervalo days beyond the term ("" none).
QString PerguntaPrazoGeracao(int quantidade, int intervalo, int prazo);
// The question of one instalment's due date beyond the term, from the launch date ("" none).
QString PerguntaPrazoVencimento(const QDate &lancamento, const QDate &vencimento, int prazo);

// Whether a document of the title (not cancelled, "EX") has one of the statuses (any when empty).
bool TituloPossuiDocumento(int empresa, int titulo, const QStringList &status = {});

// The refusal of deleting a title with a settled document.
inline const QString MensagemExclusaoTituloBaixado =
    QStringLiteral("Exclusão cancelada!\r\nEsta conta possui parcelas que já foram baixadas; primeiro, deve-se estornar a baixa destas parcelas !");

// Deletes a title in one transaction: the title row locked, its documents read again; a settled
// one refuses the whole (MensagemExclusaoTituloBaixado); every other document not yet "EX" is
// cancelled through TDMDoc (an anticipated or custody one with its cash reversal, the closed-day
// rule included) and the instalments become "X". The cpr row stays.
void ExcluirTituloReceber(int empresa, int titulo, TBancoDados *banco = nullptr);

// The checks of the instalments and the apportionment (at least one instalment, due dates and
// charge types given, the sum equal to the total, numbered 1 ... n, every apportionment row with
// its cost centre, apportionment 0 or 100 %); raises Excecao with the refusal.
void ValidarParcelasRateioTitulo(const TTituloReceber &titulo);
// The header the save requires (company, partner, issue date, value, document, series, portfolio,
// account) and every typed code checked against its register (CodigosTitulo.h).
void ValidarCamposTitulo(const TConexaoServico &conexao, const TTituloReceber &titulo);

// cpr_notafiscal of the title: the typed text, or the document number when none.
QString NotaFiscalTitulo(const TTituloReceber &titulo);
// The open document ("LA") of instalment numero of the title, with its history row and its
// link, written inside the caller's transaction; t: the server's time of the save.
void CriarDocumentoParcelaTitulo(const TConexaoServico &conexao, const TTituloReceber &titulo, int cprcod, int numero, const TParcelaTitulo &p,
                                 const QDateTime &t);

class TGravacaoTituloReceber {
public:
    explicit TGravacaoTituloReceber(TBancoDados *banco = nullptr);

    // Every check of a new title (cprcod 0) or of a saved one being changed (its code: the
    // duplicate question is not asked); refusals raise Excecao, questions go to pergunta (a No
    // gives false). hoje: the server's date.
    bool Validar(const TTituloReceber &titulo, const QDate &hoje, const PerguntaTitulo &pergunta, int cprcod = 0) const;
    // Writes the title (already validated) and returns its code.
    int Gravar(const TTituloReceber &titulo);
    // Saves the changes of a saved title (already validated), in one transaction with the
    // title locked: header, instalments and apportionment rewritten; documents follow their
    // instalments (AlteracaoTituloReceber.cpp).
    void Alterar(int cprcod, const TTituloReceber &titulo);

private:
    TConexaoServico m_conexao;
};
