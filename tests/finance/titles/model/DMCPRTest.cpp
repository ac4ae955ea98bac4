/*
 * Checks against the test database how a title, its instalments and their linked documents change
 * together when the title is cancelled, reactivated, opened, edited or saved. The fixture stores a
 * title whose instalments reach their documents through cde rows and settles two of those
 * documents through TDMDoc, so a test can start from a mix of settled and open documents. The
 * tests then drive TDMCPR or TDMCprCprpg and compare statuses, row counts or the refusal message
 * with what is expected.
 */
#include "DocumentoTeste.h"

#include "finance/titles/model/DMCPR.h"
#include "finance/titles/model/DMCprCprpg.h"
#include "finance/titles/model/DMDoc.h"
#include "framework/core/Excecao.h"
#include "support/RespondedorDialogos.h"

namespace documento_teste {
namespace {

class DMCPRTest : public BaseDocumento {
protected:
    static constexpr int Titulo = 301;

    // A receivable title of three instalments of 100,00, each linked to its document; the first
    // two settled through the document module.
    void TituloComDocumentos()
    {
        // The value 300 equals the three instalments of 100 inserted below. Placeholder :2 appears
        // twice, so the customer fills both partner columns from one parameter.
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprvt, cprdocnum, cprsta)"
                                       " values (:0, :1, 'CRC', :2, :2, 300, 777, 'A')"),
                        {Empresa, Titulo, Cliente});
        // Instalment i is tied to document 6000 + i by its cde row; Documentos() relies on this
        // numbering.
        for (int i = 1; i <= 3; ++i) {
            ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta)"
                                           " values (:0, :1, :2, 100, :3, 'E')"),
                            {Empresa, Titulo, i, TcDinheiro});
            CriarDocumento(6000 + i);
            ExecutarComando(QStringLiteral("insert into cde values (:0, :1, :2, :3)"), {Empresa, Titulo, i, 6000 + i});
        }
        TDMDoc dm;
        auto ds = Baixa({6001, 6002});
        // A fatal assertion compiles only in a function returning void, so this helper hands
        // nothing back to the test.
        ASSERT_TRUE(dm.BaixarDocumentos(*ds, Caixa, QStringLiteral("RECEBER"), false, false, false));
    }
    // Joins the status letters in instalment order without a separator: "EEA" means instalments 1
    // and 2 are at E and instalment 3 is at A.
    static QString Parcelas()
    {
        QStringList s;
        const auto q = AbrirConsulta(QStringLiteral("select cprpgsta from cprpg where cprpgcprcod = :0 order by cprpgcod"), Titulo);
        for (q->primeiro(); !q->eof(); q->proximo()) s << q->valor(0).toString();
        return s.join(QString());
    }
    // Gives the statuses of documents 6001 to 6003 in code order, trimmed and separated by one
    // space, so position n belongs to instalment n.
    static QString Documentos()
    {
        QStringList s;
        const auto q = AbrirConsulta(QStringLiteral("select docsta from doc where doccod between 6001 and 6003 order by doccod"));
        for (q->primeiro(); !q->eof(); q->proximo()) s << q->valor(0).toString().trimmed();
        return s.join(u' ');
    }
};

TEST_F(DMCPRTest, CancelarTituloEReativar)
{
    TituloComDocumentos();
    TDMCPR cpr;
    cpr.AbrirConta(Titulo, Empresa);
    cpr.CancelarConta();
    EXPECT_EQ(Parcelas(), QStringLiteral("XXX"));
    EXPECT_EQ(Documentos(), QStringLiteral("EX EX EX"));
    // Two, not three: document 6003 was never settled, so its cancellation has no cash movement to
    // reverse.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where tcxmvsigla = 'EL'")), 2);

    // With its link gone, instalment 3 must come back as A instead of E, and document 6003 must
    // stay at EX, while the two linked documents return to BA.
    ExecutarComando(QStringLiteral("delete from cde where cdecprpgcprcod = :0 and cdecprpgcod = 3"), Titulo);
    cpr.ReativarConta();
    EXPECT_EQ(Parcelas(), QStringLiteral("EEA"));
    EXPECT_EQ(Documentos(), QStringLiteral("BA BA EX"));
    // Reactivation keeps the two reversal movements and marks them X; it does not delete them.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where tcxmvsigla = 'EL' and cxmvsta = 'X'")), 2);
}

// A database error at the last document must undo the whole cancellation, including the work on
// the two settled documents.
TEST_F(DMCPRTest, FalhaNoTerceiroDocumentoDeixaTudoComoEstava)
{
    TituloComDocumentos();
    // The trigger raises only when 6003 turns EX, so updates of 6001 and 6002 pass and the failure
    // comes from one document alone.
    ExecutarComando(QStringLiteral("create function zv_teste_falha() returns trigger language plpgsql as $$ begin"
                                   " if new.doccod = 6003 and new.docsta = 'EX' then raise exception 'falha forçada'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger zv_teste_falha before update on doc for each row execute function zv_teste_falha()"));
    TDMCPR cpr;
    cpr.AbrirConta(Titulo, Empresa);
    EXPECT_ANY_THROW(cpr.CancelarConta());
    EXPECT_EQ(Parcelas(), QStringLiteral("EEE"));
    EXPECT_EQ(Documentos(), QStringLiteral("BA BA LA"));
    // A cancellation that succeeds leaves two EL movements here, so zero shows that none survived
    // the error.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where tcxmvsigla = 'EL'")), 0);
    // the instalments of the module are read again
    EXPECT_EQ(cpr.getCprpg()->Q.campo(QStringLiteral("cprpgsta")).texto(), QStringLiteral("E"));
}

TEST_F(DMCPRTest, ParcelasSaoAsDoTituloCarregado)
{
    TituloComDocumentos();
    // Title 302 has a single instalment against the three of Titulo, so the record count tells
    // whose instalments are loaded.
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprparcod) values (:0, 302, :1)"), {Empresa, Cliente});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv) values (:0, 302, 1, 5)"), Empresa);
    TDMCPR cpr;
    cpr.AbrirConta(Titulo, Empresa);
    EXPECT_EQ(cpr.getCprpg()->Q.quantidadeRegistros(), 3);
    // The same module object is reopened on purpose: rows left over from the first title would
    // show as a count above 1.
    cpr.AbrirConta(302, Empresa);
    EXPECT_EQ(cpr.getCprpg()->Q.quantidadeRegistros(), 1);
}

TEST_F(DMCPRTest, RecusasDoTituloComParcelas)
{
    ExecutarComando(QStringLiteral("create sequence if not exists seq_cpr4201"));
    // This stored title is the twin for the "gêmeo" case: same partner, number 55, series 1 and
    // value 100.
    ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprtipo, cprparcod, cprdevparcod, cprvt, cprdocnum, cprdocserie)"
                                   " values (:0, 900, 'CPF', :1, :1, 100, 55, '1')"),
                    {Empresa, Cliente});
    ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv, cprpgtccod, cprpgsta) values (:0, 900, 1, 100, :1, 'A')"),
                    {Empresa, TcDinheiro});
    // Every refused case breaks one rule and keeps the others: "total" adds up to 99.99 against
    // 100, "ordem" adds up to 100 but jumps from 1 to 3, and "gêmeo" is well formed but repeats
    // number 55. An empty mensagem marks the case that must be saved.
    struct Caso {
        const char *nome;
        QList<std::pair<int, const char *>> parcelas;
        int documento;
        QString mensagem;
    } casos[] = {
        {"total", {{1, "50.00"}, {2, "49.99"}}, 56, QStringLiteral("Valor total da conta não confere com o valor total das parcelas.")},
        {"ordem", {{1, "50.00"}, {3, "50.00"}}, 56,
         QStringLiteral("As parcelas não estão lançadas em ordem. Observe a coluna Parc da tabela de parcelas.\r\nElas devem começar com 1 e ir "
                        "aumentando de uma em uma.")},
        {"gêmeo", {{1, "100.00"}}, 55,
         QStringLiteral("Já existe um lançamento com essas mesmas caracteristicas.\r\nParceiro: 4210\r\nNum Nota: 55\r\nSérie Nota: 1\r\n"
                        "Valor: 100,00\r\n")},
        {"aceito", {{1, "60.00"}, {2, "40.00"}}, 57, QString()},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TDMCprCprpg dm;
        dm.AbrirConta(0);
        dm.QCPR.inserir();
        dm.QCPR.campo(QStringLiteral("cprtipo")).definirValor(QStringLiteral("CPF"));
        dm.QCPR.campo(QStringLiteral("cprparcod")).definirValor(Cliente);
        dm.QCPR.campo(QStringLiteral("cprdocnum")).definirValor(c.documento);
        dm.QCPR.campo(QStringLiteral("cprdocserie")).definirValor(QStringLiteral("1"));
        dm.QCPR.campo(QStringLiteral("cprvt")).definirValor(V(Decimal(100)));
        for (const auto &[numero, valor] : c.parcelas) {
            dm.QCPRPg.inserir();
            dm.QCPRPg.campo(QStringLiteral("cprpgcod")).definirValor(numero);
            dm.QCPRPg.campo(QStringLiteral("cprpgv")).definirValor(V(D(valor)));
            dm.QCPRPg.campo(QStringLiteral("cprpgtccod")).definirValor(TcDinheiro);
            dm.QCPRPg.gravar();
        }
        // Counted after the instalments were posted to the dataset, so the later comparison
        // measures what Gravar alone adds.
        const int antes = Contar(QStringLiteral("select count(*) from cprpg"));
        if (c.mensagem.isEmpty()) {
            dm.Gravar();
            // Gravar has to number the instalments itself, since the test never fills cprpgparc:
            // the second of two reads "2 / 2".
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgparc = '2 / 2'")), 1);
            // Only cprparcod was set above, so finding the customer in cprdevparcod shows that
            // saving filled it in.
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from cpr where cprdocnum = 57 and cprdevparcod = :0"), Cliente), 1);
            continue;
        }
        try {
            dm.Gravar();
            // Records a failure without leaving the test, so the row count below is still checked.
            ADD_FAILURE() << "saved";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg")), antes);
    }
}

TEST_F(DMCPRTest, TituloComDocumentoBaixadoNaoSeEdita)
{
    TituloComDocumentos();
    TDMCprCprpg dm;
    dm.AbrirConta(Titulo);
    // Documents 6001 and 6002 are settled, and that is enough to refuse the edit although 6003 is
    // open.
    EXPECT_THROW(dm.QCPR.editar(), Excecao);
    // an open ("LA") document does not block
    ExecutarComando(QStringLiteral("update doc set docsta = 'LA' where doccod in (6001, 6002)"));
    // The title is not reopened after the update, so editar() must look at the documents' present
    // status and not at what it met when it refused.
    dm.QCPR.editar();
    EXPECT_TRUE(dm.QCPR.editando());
}

} // namespace
} // namespace documento_teste
