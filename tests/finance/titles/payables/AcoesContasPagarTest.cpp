/*
 * Runs the removal, the alter and settle decisions, the search form and the summary of payable
 * titles against the test database. Tests save titles through the fixture, then push rows into a
 * given state with direct SQL and compare both the returned decision and the stored statuses. The
 * decisions follow the documents of a title: open ones allow settling, settled ones block removal,
 * and with none left the title is edited again. Every statement on a title needs the code that
 * Salvar returned.
 */
#include "ContasPagarTeste.h"

#include "finance/titles/payables/AcoesTituloPagar.h"
#include "finance/titles/payables/FormCPagBusca.h"
#include "finance/titles/payables/ResumoContasPagar.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTableWidget>

namespace documento_teste::contas_pagar {
namespace {

class AcoesContasPagarTest : public BaseContasPagar {};

TEST_F(AcoesContasPagarTest, ExclusaoCancelaOsDocumentosAbertosNumaTransacao)
{
    // The default title has two instalments, each with its own document, which the count of 2
    // confirms before anything is removed.
    const int titulo = Salvar(Titulo(8501));
    ASSERT_EQ(Documentos(titulo), 2);
    EXPECT_EQ(AcaoAlterarTituloPagar(Empresa, titulo), TAcaoAlterarCPag::Renegociar);
    EXPECT_EQ(AcaoBaixarTituloPagar(Empresa, titulo), TAcaoBaixarCPag::Baixar);

    // a failure forced at the second history row leaves both documents open
    const int segundo = ValorInteiro(SelecionarValor(QStringLiteral("select max(cdedoccod) from cde where cdecprpgcprcod = :0"), titulo));
    // Only the highest document code raises the error, so a row already written for the lower one
    // has to be rolled back. With documents 10 and 11, the row for 10 passes and the one for 11
    // fails.
    ExecutarComando(QStringLiteral("create or replace function teste_falha_docs_cpag() returns trigger language plpgsql as $$"
                                   " begin if new.docsdocsta = 'EX' and new.docsdoccod = %1 then raise exception 'falha forçada'; end if;"
                                   " return new; end $$").arg(segundo));
    ExecutarComando(QStringLiteral("create trigger teste_falha_docs_cpag before insert on docs for each row execute function teste_falha_docs_cpag()"));
    EXPECT_THROW(ExcluirTituloPagar(Empresa, titulo), ErroBanco);
    // EXPECT_THROW does not leave the test when it fails, so the trigger is still dropped here.
    // Left in place, it would refuse the real removal below as well.
    ExecutarComando(QStringLiteral("drop trigger teste_falha_docs_cpag on docs"));
    EXPECT_EQ(Documentos(titulo), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdocsta = 'EX'")), 0);

    // Removal is logical: the cpr row stays, both instalments become 'X', and each document gets
    // an 'EX' history row carrying the employee who did it.
    ExcluirTituloPagar(Empresa, titulo);
    EXPECT_EQ(Documentos(titulo, QStringLiteral("EX")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from docs where docsdocsta = 'EX' and docsfunparcod = :0"), Funcionario), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprempparcod = :0 and cprcod = :1"), QVariantList{Empresa, titulo}), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'X'"), titulo), 2);
    // all "EX": edited again, nothing to settle
    EXPECT_EQ(AcaoAlterarTituloPagar(Empresa, titulo), TAcaoAlterarCPag::Editar);
    EXPECT_EQ(AcaoBaixarTituloPagar(Empresa, titulo), TAcaoBaixarCPag::Nada);
}

TEST_F(AcoesContasPagarTest, TituloBaixadoOuPendente)
{
    const int baixado = Salvar(Titulo(8511));
    // min() settles just one of the two documents, which gives a partly settled title.
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod = (select min(cdedoccod) from cde where cdecprpgcprcod = :0)"), baixado);
    try {
        ExcluirTituloPagar(Empresa, baixado);
        FAIL() << "removed a title with a settled document";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), MensagemExclusaoTituloPagarBaixado);
    }
    // Without a status argument the count covers the open documents: of two, one is settled, so 1
    // remains and the refused removal changed nothing.
    EXPECT_EQ(Documentos(baixado), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod = :0 and cprpgsta = 'X'"), baixado), 0);
    EXPECT_EQ(AcaoAlterarTituloPagar(Empresa, baixado), TAcaoAlterarCPag::Renegociar);   // one still "LA"
    // With the second document settled too, nothing is left to renegotiate or settle, and both
    // decisions change to JaBaixado.
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA' where doccod in (select cdedoccod from cde where cdecprpgcprcod = :0)"), baixado);
    EXPECT_EQ(AcaoAlterarTituloPagar(Empresa, baixado), TAcaoAlterarCPag::JaBaixado);
    EXPECT_EQ(AcaoBaixarTituloPagar(Empresa, baixado), TAcaoBaixarCPag::JaBaixado);

    // a pending title (no document) is edited and has nothing to settle
    auto t = Titulo(8512);
    t.situacao = QStringLiteral("P");
    const int pendente = Salvar(t, {true, true, false});
    EXPECT_EQ(AcaoAlterarTituloPagar(Empresa, pendente), TAcaoAlterarCPag::Editar);
    EXPECT_EQ(AcaoBaixarTituloPagar(Empresa, pendente), TAcaoBaixarCPag::Nada);
}

TEST_F(AcoesContasPagarTest, BuscaEResumo)
{
    const int titulo = Salvar(Titulo(8521));
    // The doubled quote is SQL escaping; the stored value is N'1, on the first instalment only.
    ExecutarComando(QStringLiteral("update cprpg set cprpgnn = 'N''1' where cprpgcprcod = :0 and cprpgcod = 1"), titulo);
    Salvar(Titulo(8522, D("70.00"), 1, OutraEmpresa));

    TFormCPagBusca busca;
    EXPECT_EQ(busca.DTPVenc1->date(), hoje.addDays(-7));
    EXPECT_EQ(busca.DTPVenc2->date(), hoje);
    EXPECT_EQ(busca.EditEmp->text(), QString::number(Empresa));
    busca.Selecionar();
    EXPECT_EQ(busca.DBGridB->rowCount(), 2);   // the company's title, once per instalment

    // "JOSE S" typed in "Razão"
    busca.DBGridB->setCurrentCell(0, 8);
    // Characters go in one by one, as from the keyboard, and the column of the current cell
    // decides which field they search.
    for (QChar c : QStringLiteral("JOSE S")) busca.Digitar(c);
    EXPECT_EQ(busca.TextoBusca(), QStringLiteral("JOSE S"));
    // The space turns into a wildcard, so "JOSE S" becomes %JOSE%S% and also finds names with
    // other words in between.
    EXPECT_EQ(SQLBuscaTituloReceber(busca.Filtro()).valores.first().toString(), QStringLiteral("%JOSE%S%"));
    EXPECT_EQ(busca.DBGridB->rowCount(), 2);
    // "Cod": digits, comma (as a point) and point only
    busca.DBGridB->setCurrentCell(0, 0);
    // The letter is dropped and the comma becomes a point, so three keys leave the two characters
    // "1.".
    for (QChar c : QStringLiteral("1a,")) busca.Digitar(c);
    EXPECT_EQ(busca.TextoBusca(), QStringLiteral("1."));
    // One backspace for each character of "1.", so that the typed text does not narrow the
    // searches that follow.
    busca.Digitar(QChar(u'\b'));
    busca.Digitar(QChar(u'\b'));

    // a quote in "N.Número" is found as typed
    busca.EditNN->setText(QStringLiteral("N'1"));
    busca.Selecionar();
    // Fatal on purpose of the next line: with no row, item(0, 0) would be null and reading its
    // text would crash.
    ASSERT_EQ(busca.DBGridB->rowCount(), 1);
    EXPECT_EQ(busca.DBGridB->item(0, 0)->text(), QString::number(titulo));
    busca.EditNN->clear();
    // another company only when asked
    busca.EditEmp->setText(QString::number(OutraEmpresa));
    busca.Selecionar();
    EXPECT_EQ(busca.DBGridB->rowCount(), 1);
    // Escolher takes the company from the current row, so a cell has to be selected first.
    busca.DBGridB->setCurrentCell(0, 0);
    busca.Escolher();
    EXPECT_EQ(busca.EmpresaEscolhida(), OutraEmpresa);

    // the summary: every company, the footer summed from the rows
    ExecutarComando(QStringLiteral("update doc set docsta = 'BA', docdbai = localtimestamp, docjurosb = 1, docdescb = 0"
                                   " where doccod = (select min(cdedoccod) from cde where cdecprpgcprcod = :0 and cdecprpgcprempparcod = :1)"),
                    QVariantList{titulo, Empresa});
    // No company is set in the filter, hence the rows of both companies are summed.
    TFiltroResumoTitulos f;
    f.de = hoje;
    f.ate = hoje.addDays(60);
    // The grouping only changes how rows are gathered; the totals must be equal in all four.
    for (int agrupamento : {0, 1, 2, 3}) {
        f.agrupamento = agrupamento;
        const TResumoContasPagar r = ResumirContasPagar(f);
        Decimal aberto, pago;
        for (const auto &l : r.linhas) {
            aberto += l.aberto;
            pago += l.pago;
        }
        EXPECT_EQ(r.totalAberto, aberto) << agrupamento;
        EXPECT_EQ(r.totalPago, pago) << agrupamento;
        EXPECT_EQ(r.totalAberto, D("120.00")) << agrupamento;   // the other company's 70,00 counts too
        // The settled document counts as 50.00 plus the 1 in docjurosb, with docdescb at 0, giving
        // 51.00. The open 120.00 is the other 50.00 plus 70.00.
        EXPECT_EQ(r.totalPago, D("51.00")) << agrupamento;
        EXPECT_TRUE(RodapeResumoContasPagar(r).startsWith(QStringLiteral("Total de Resgistros: ") + QString::number(r.linhas.size())));
    }
}

} // namespace
} // namespace documento_teste::contas_pagar
