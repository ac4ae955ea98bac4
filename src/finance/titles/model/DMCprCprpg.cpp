/*
 * Edits a title and its live instalments as two cached datasets, with the business rules hung on
 * the datasets' events. Opening or moving in the title reopens its instalments. Posting the title
 * validates the whole set, draws the code of a new title and then passes that code to each
 * instalment. Nothing reaches the tables until the updates are applied, title first. Instalments
 * should therefore be complete before the title is posted.
 */
#include "finance/titles/model/DMCprCprpg.h"

#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/data/CamposObrigatorios.h"
#include "framework/data/ExcecaoDataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QSet>

namespace {

const QStringList &ColunasTitulo()
{
    static const QStringList colunas = QStringLiteral(
        "cprempparcod cprcod cprtipo cprmodg cprparcod cprdocnum cprdocserie cprprev cprdemi cprdlan cprvt cprvtpg cprobs cprfunparcod "
        "cprnat cprrcaparcod cprdevparcod cpr_cart_codigo cpr_conta_id cpr_cc_id cpr_notafiscal cprsta cprccpcgcccod cprccpcgpcgcod "
        "cprpcgcod cpr_d_competencia cpr_ccc_id cprnfcod cprservcod cprctecod cprfolhacod").split(u' ');
    return colunas;
}

// Only these columns are written back. The instalment select also brings the rest of cprpg and
// tcdes from the joined tc table, which serve for reading; a column that becomes editable must be
// added here.
const QStringList &ColunasParcelaGravadas()
{
    static const QStringList colunas = QStringLiteral(
        "cprpgcprempparcod cprpgcprcod cprpgcod cprpgdvenc cprpgv cprpgmultav cprpgmultaperc cprpgmoradiav cprpgmoradiaperc cprpgdescv "
        "cprpgdescperc cprpgtccod cprpgsta cprpgfunparcod cprpgdvenco cprpg_d_lanc cprpg_d_competencia cprpgparc").split(u' ');
    return colunas;
}

const QString kTotalParcelas = QStringLiteral("Valor total da conta não confere com o valor total das parcelas.");

} // namespace

TDMCprCprpg::TDMCprCprpg(QObject *dono)
    : QObject(dono),
      QCPR(QStringLiteral("select ") + ColunasTitulo().join(u',') + QStringLiteral(" from cpr where cprcod=:0 and cprempparcod=:1")),
      QCPRPg(QStringLiteral("select cprpg.*,tcdes from cprpg left join tc on cprpgtccod = tccod where cprpgcprcod=:0 and cprpgcprempparcod=:1"
                            " and cprpgsta not in ('D','X') order by cprpgcod")),
      DsCPR(&QCPR), DsCPRPg(&QCPRPg)
{
    setObjectName(QString());   // several at once
    QCPR.atualizacao() = AtualizacaoTabela(QStringLiteral("cpr"), {QStringLiteral("cprempparcod"), QStringLiteral("cprcod")}, ColunasTitulo());
    QCPRPg.atualizacao() = AtualizacaoTabela(
        QStringLiteral("cprpg"), {QStringLiteral("cprpgcprempparcod"), QStringLiteral("cprpgcprcod"), QStringLiteral("cprpgcod")}, ColunasParcelaGravadas());
    // The handlers capture this, so the datasets must not outlive the object; as its members they
    // are destroyed with it.
    QCPR.aoNovoRegistro = [this](TDataSet &d) { QCPRNewRecord(d); };
    QCPR.antesEditar = [this](TDataSet &d) { QCPRBeforeEdit(d); };
    QCPR.antesGravar = [this](TDataSet &d) { QCPRBeforePost(d); };
    QCPR.aposGravar = [this](TDataSet &d) { QCPRAfterPost(d); };
    QCPR.aposRolar = [this](TDataSet &) { AbrirParcelas(); };
    QCPR.aposAbrir = [this](TDataSet &) { AbrirParcelas(); };
    QCPRPg.aoNovoRegistro = [this](TDataSet &d) { QCPRPgNewRecord(d); };
    QCPRPg.antesGravar = [this](TDataSet &d) { QCPRPgBeforePost(d); };
}

void TDMCprCprpg::AbrirConta(int codigo)
{
    QCPR.fechar();
    QCPR.definirParametros(QVariantList{codigo, EmpresaAtual});
    QCPR.abrir();
    AbrirParcelas();
}

// Instalments with status 'D' or 'X' are filtered out by the select, so the counts, sums and
// numbering checks see only live ones. With no title loaded the code 0 is used, which keeps the
// dataset open and ready for the instalments of a new title.
void TDMCprCprpg::AbrirParcelas()
{
    QCPRPg.fechar();
    QCPRPg.definirParametros(QVariantList{QCPR.vazio() ? QVariant(0) : QCPR.campo(QStringLiteral("cprcod")).valor(),
                                          QCPR.vazio() ? QVariant(EmpresaAtual) : QCPR.campo(QStringLiteral("cprempparcod")).valor()});
    QCPRPg.abrir();
    QCPRPg.campo(QStringLiteral("cprpgcod")).definirRotulo(QStringLiteral("Número da Parcela")).definirObrigatorio(true);
    QCPRPg.campo(QStringLiteral("cprpgv")).definirObrigatorio(true);
    QCPRPg.campo(QStringLiteral("cprpgtccod")).definirObrigatorio(true);
}

void TDMCprCprpg::QCPRNewRecord(TDataSet &ds)
{
    const QVariant agora = SelecionarValor(QStringLiteral("select localtimestamp"));
    // Zero is a placeholder until QCPRBeforePost draws the real code from the sequence.
    ds.campo(QStringLiteral("cprcod")).definirValor(0);
    ds.campo(QStringLiteral("cprempparcod")).definirValor(EmpresaAtual);
    ds.campo(QStringLiteral("cprfunparcod")).definirValor(ParceiroUsuarioLogado);
    ds.campo(QStringLiteral("cprprev")).definirValor(QStringLiteral("N"));
    ds.campo(QStringLiteral("cprdemi")).definirValor(agora);
    ds.campo(QStringLiteral("cprdlan")).definirValor(agora);
    ds.campo(QStringLiteral("cprnat")).definirValor(QStringLiteral("A"));
    ds.campo(QStringLiteral("cprdevparcod")).definirValor(0);
}

// Throwing here stops the edit before it starts, so a title with a document in one of the listed
// statuses cannot be changed through this dataset.
void TDMCprCprpg::QCPRBeforeEdit(TDataSet &ds)
{
    // only settled documents fix the instalments; an open ("LA") one is replaced when a due date changes
    if (ExisteRegistro(QStringLiteral("select 1 from cde join doc on doccod = cdedoccod where cdecprpgcprcod = :0 and cdecprpgcprempparcod = :1"
                                      " and docsta in ('BA','AN','CS')"),
                       {ds.campo(QStringLiteral("cprcod")).valor(), ds.campo(QStringLiteral("cprempparcod")).valor()}))
        throw Excecao(QStringLiteral("Esta conta possui parcelas que já foram efetivadas! Não é possivel alterar as parcelas que já foram efetivadas."));
}

// Both sides are rounded to two places before comparing. For a title of 100.00, instalments of
// 33.33, 33.33 and 33.34 pass, while three of 33.33 give 99.99 and are refused. The instalment
// cursor is left at the end.
void TDMCprCprpg::ValidarTotalParcelas()
{
    Decimal soma;
    for (QCPRPg.primeiro(); !QCPRPg.eof(); QCPRPg.proximo()) soma += QCPRPg.campo(QStringLiteral("cprpgv")).decimal();
    if (soma.arredondado(2) != QCPR.campo(QStringLiteral("cprvt")).decimal().arredondado(2))
        throw TExcecaoDataSet(kTotalParcelas, &QCPR.campo(QStringLiteral("cprvt")));
}

// With n rows, finding each number from 1 to n in the set rules out gaps and repeats at once.
// Numbers 1, 2, 2 make three rows but lack 3, so they are refused; 2, 3 fail on 1. The row order
// itself does not matter.
void TDMCprCprpg::ValidarOrdemParcelas()
{
    QSet<int> numeros;
    for (QCPRPg.primeiro(); !QCPRPg.eof(); QCPRPg.proximo()) numeros << QCPRPg.campo(QStringLiteral("cprpgcod")).inteiro();
    for (int i = 1; i <= QCPRPg.quantidadeRegistros(); ++i)
        if (!numeros.contains(i))
            throw Excecao(QStringLiteral("As parcelas não estão lançadas em ordem. Observe a coluna Parc da tabela de parcelas.\r\n"
                                         "Elas devem começar com 1 e ir aumentando de uma em uma."));
}

// Applies to new titles only, as an edited one would find itself. "is not distinct from" lets an
// empty document number or series match another empty one, where "=" would never match nulls. A
// title whose instalments are all 'X' does not count, so a cancelled title can be entered again.
void TDMCprCprpg::VerificarContaDuplicada()
{
    if (QCPR.situacaoRegistro() != SituacaoRegistro::Inserido) return;
    const TCampo &valor = QCPR.campo(QStringLiteral("cprvt"));
    if (!ExisteRegistro(QStringLiteral("select 1 from cpr where cprempparcod = :0 and cprdocnum is not distinct from :1"
                                       " and cprdocserie is not distinct from :2 and cprparcod = :3 and cprvt = :4"
                                       " and exists (select 1 from cprpg where cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod"
                                       " and cprpgsta <> 'X')"),
                        {EmpresaAtual, QCPR.campo(QStringLiteral("cprdocnum")).valor(), QCPR.campo(QStringLiteral("cprdocserie")).valor(),
                         QCPR.campo(QStringLiteral("cprparcod")).valor(), valor.valor()}))
        return;
    throw Excecao(QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.\r\nParceiro: ") + QCPR.campo(QStringLiteral("cprparcod")).texto() +
                  QStringLiteral("\r\nNum Nota: ") + QCPR.campo(QStringLiteral("cprdocnum")).texto() + QStringLiteral("\r\nSérie Nota: ") +
                  QCPR.campo(QStringLiteral("cprdocserie")).texto() + QStringLiteral("\r\nValor: ") + valor.decimal().paraTextoBR(2) +
                  QStringLiteral("\r\n"));
}

// The checks come first and the sequence last, so a title refused here uses up no number. An
// exception from any check stops the post.
void TDMCprCprpg::QCPRBeforePost(TDataSet &ds)
{
    const TCampo &valor = ds.campo(QStringLiteral("cprvt"));
    if (valor.nulo() || valor.decimal() <= Decimal(0)) throw TExcecaoDataSet(QStringLiteral("Valor deve ser maior que zero."), &ds.campo(QStringLiteral("cprvt")));
    ValidarCamposObrigatorios(&DsCPR);
    if (QCPRPg.quantidadeRegistros() == 0) throw Excecao(QStringLiteral("Uma conta deve ter ao menos uma parcela."));
    ValidarTotalParcelas();
    ValidarOrdemParcelas();
    VerificarContaDuplicada();
    const bool nova = ds.situacaoRegistro() == SituacaoRegistro::Inserido;
    // A new title or a change of partner copies cprparcod to cprdevparcod; an edit that keeps the
    // partner leaves cprdevparcod as it was.
    if (nova || ds.campo(QStringLiteral("cprparcod")).valor() != ds.campo(QStringLiteral("cprparcod")).valorAntigo())
        ds.campo(QStringLiteral("cprdevparcod")).definirValor(ds.campo(QStringLiteral("cprparcod")).valor());
    // Filled from the document number only when empty, so a typed value is kept.
    if (ds.campo(QStringLiteral("cpr_notafiscal")).texto().isEmpty())
        ds.campo(QStringLiteral("cpr_notafiscal")).definirValor(ds.campo(QStringLiteral("cprdocnum")).texto());
    if (nova)   // the company's own sequence; the company is a number, never typed text
        ds.campo(QStringLiteral("cprcod")).definirValor(
            SelecionarValor(QStringLiteral("select nextval('seq_cpr' || :0::integer)"), ds.campo(QStringLiteral("cprempparcod")).inteiro()));
}

// Posting every instalment again gives it the code just drawn for the title. It also runs
// QCPRPgBeforePost on each, so the "n / total" text is rebuilt with the final number of
// instalments.
void TDMCprCprpg::QCPRAfterPost(TDataSet &ds)
{
    for (QCPRPg.primeiro(); !QCPRPg.eof(); QCPRPg.proximo()) {
        QCPRPg.editar();
        QCPRPg.campo(QStringLiteral("cprpgcprcod")).definirValor(ds.campo(QStringLiteral("cprcod")).valor());
        QCPRPg.gravar();
    }
}

void TDMCprCprpg::QCPRPgNewRecord(TDataSet &ds)
{
    ds.campo(QStringLiteral("cprpgcprempparcod")).definirValor(QCPR.campo(QStringLiteral("cprempparcod")).valor());
    ds.campo(QStringLiteral("cprpgcprcod")).definirValor(0);
    ds.campo(QStringLiteral("cprpgmoradiav")).definirValor(0);
    ds.campo(QStringLiteral("cprpgdescv")).definirValor(0);
    // The starting status depends on cprnfcod: above zero gives 'A', otherwise 'E'. The title's
    // fields must therefore be filled before instalments are added.
    ds.campo(QStringLiteral("cprpgsta")).definirValor(QCPR.campo(QStringLiteral("cprnfcod")).inteiro() > 0 ? QStringLiteral("A") : QStringLiteral("E"));
    ds.campo(QStringLiteral("cprpg_d_lanc")).definirValor(QCPR.campo(QStringLiteral("cprdlan")).valor());
}

void TDMCprCprpg::QCPRPgBeforePost(TDataSet &ds)
{
    if (ds.campo(QStringLiteral("cprpgv")).decimal() <= Decimal(0)) throw Excecao(QStringLiteral("O valor da parcela deve ser maior que zero."));
    if (ds.campo(QStringLiteral("cprpgtccod")).inteiro() < 1) throw Excecao(QStringLiteral("Informe o tipo de cobrança da parcela."));
    ds.campo(QStringLiteral("cprpgfunparcod")).definirValor(ParceiroUsuarioLogado);
    const QString tipo = QCPR.campo(QStringLiteral("cprtipo")).texto().trimmed();
    const QString numero = ds.campo(QStringLiteral("cprpgcod")).texto();
    // For types CPO and CPF the second of three instalments reads "2 / 3"; for other types it
    // reads just "2". The total is the row count at the moment of this post.
    ds.campo(QStringLiteral("cprpgparc")).definirValor(tipo == QLatin1String("CPO") || tipo == QLatin1String("CPF")
                                                           ? numero + QStringLiteral(" / ") + QString::number(QCPRPg.quantidadeRegistros())
                                                           : numero);
    ds.campo(QStringLiteral("cprpgcprcod")).definirValor(QCPR.campo(QStringLiteral("cprcod")).valor());
}

void TDMCprCprpg::Gravar()
{
    // The open instalment is posted before the title, because the title's checks read the
    // instalment rows.
    if (QCPRPg.editando()) QCPRPg.gravar();
    if (QCPR.editando()) QCPR.gravar();
    TConexaoServico conexao;
    TTransacaoServico transacao(conexao, this);
    // The title is applied before its instalments so that its row exists when they refer to it. If
    // either call throws, the transaction is not confirmed.
    QCPR.aplicarAtualizacoes();
    QCPRPg.aplicarAtualizacoes();
    transacao.confirmar();
    // The cached changes are confirmed only when the commit was this object's own. In a joined
    // transaction the caller can still roll back, so they stay pending here.
    if (transacao.propria()) {
        QCPR.confirmarAtualizacoes();
        QCPRPg.confirmarAtualizacoes();
    }
}
