/*
 * Drives the document history window and the till closing window as a user would, with the dialogs
 * answered by RespondedorDialogos. The history test builds documents, their links to instalments
 * and their dated statuses by hand, then moves through the stages and compares the documents
 * before and after each. The closing tests fill the window's edits, close, list the days and pick
 * a box from the lookup. Answers are consumed from a queue, so they are given before the action
 * that opens the dialog, and naoEsperados tells whether one appeared that nobody had announced.
 */
#include "DocumentoTeste.h"

#include "finance/titles/cash/FormFechCX.h"
#include "finance/titles/documents/FormHistDoc.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace documento_teste {
namespace {

class JanelasDocumentoTest : public BaseDocumento {
protected:
    static constexpr int Titulo = 401;
    // Links the document to an instalment of the title (created on first use).
    static void Vincular(int documento, int parcela)
    {
        // Title and instalment may already be there from an earlier call, hence the conflict
        // clauses. The link in cde has none, so linking the same document twice to one instalment
        // is not tolerated silently.
        ExecutarComando(QStringLiteral("insert into cpr (cprempparcod, cprcod, cprparcod, cprdevparcod, cprdocnum, cprdocserie) values (:0, :1, :2, :3, 88, '1')"
                                       " on conflict do nothing"),
                        {Empresa, Titulo, Cliente, Cliente});
        ExecutarComando(QStringLiteral("insert into cprpg (cprpgcprempparcod, cprpgcprcod, cprpgcod, cprpgv) values (:0, :1, :2, 10) on conflict do nothing"),
                        {Empresa, Titulo, parcela});
        ExecutarComando(QStringLiteral("insert into cde values (:0, :1, :2, :3)"), {Empresa, Titulo, parcela, documento});
    }
    static void Historico(int documento, const char *status, const QDateTime &quando)
    {
        ExecutarComando(QStringLiteral("insert into docs values (:0, :1, :2, :3, :4)"), {Empresa, documento, QString::fromLatin1(status), quando, Funcionario});
    }
    static QStringList Status(TDataSet &ds)
    {
        // Walks the dataset from its first row and leaves it at the end, giving entries such as
        // "701=BA" in the dataset's own order.
        QStringList s;
        for (ds.primeiro(); !ds.eof(); ds.proximo()) s << ds.campo(QStringLiteral("doccod")).texto() + u'=' + ds.campo(QStringLiteral("status")).texto();
        return s;
    }
};

TEST_F(JanelasDocumentoTest, HistoricoMostraAntesEDepoisDeCadaEtapa)
{
    const QDateTime t1(QDate(2026, 3, 1), QTime(9, 0)), t2(QDate(2026, 3, 2), QTime(9, 0));
    // 701 created settled at t1 (LA and BA at the same moment)
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, docsta, docv, doctccod, docdevparcod) values (701, :0, 'BA', 1234.5, :1, :2)"),
                    {Empresa, TcDinheiro, Cliente});
    // Two statuses at the very same moment form a single stage, and the document must appear there
    // once, with the later status BA.
    Historico(701, "LA", t1);
    Historico(701, "BA", t1);
    Vincular(701, 1);
    // 702 and 703 open at t1, renegotiated at t2 into 704, 705 and 706
    for (int d : {702, 703, 704, 705, 706}) {
        // All five hang on the same title, on instalments 2 to 6 (702 - 700 = 2), which is how a
        // window opened for 702 can also show 701 and the others.
        ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, docsta, docv, doctccod, docdevparcod) values (:0, :1, 'LA', 10, :2, :3)"),
                        {d, Empresa, TcDinheiro, Cliente});
        Vincular(d, d - 700);
    }
    for (int d : {702, 703}) {
        // One minute after t1, so that 702 and 703 do not fall into the stage of 701; the check at
        // t1 expects 701 alone.
        Historico(d, "LA", t1.addSecs(60));
        Historico(d, "RN", t2);
    }
    // The new documents are born at the exact moment the old ones become RN. That shared time is
    // what puts 702 and 703 on the before side and 704 to 706 on the after side of one stage.
    for (int d : {704, 705, 706}) Historico(d, "LA", t2);

    TFormHistDoc janela(702);
    ASSERT_EQ(janela.QNotas.quantidadeRegistros(), 1);
    // Moving QEtapas to a stage is what fills QAntes and QDepois, so each comparison below depends
    // on the stage located just before it. ASSERT stops the test if the stage is not found.
    ASSERT_TRUE(janela.QEtapas.localizar(QStringLiteral("docsd"), t1));
    EXPECT_EQ(Status(janela.QDepois).join(u' '), QStringLiteral("701=BA"));
    // the value column of both grids in money format
    auto *depois = janela.findChild<QTableView *>(QStringLiteral("DBGrid3"));
    ASSERT_TRUE(depois && depois->model());
    EXPECT_EQ(depois->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    EXPECT_EQ(depois->model()->index(0, 0).data().toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(janela.QAntes.campo(QStringLiteral("docv")).formatoExibicao(), QStringLiteral("#,##0.00"));
    ASSERT_TRUE(janela.QEtapas.localizar(QStringLiteral("docsd"), t2));
    // Before the renegotiation the two documents show LA, the status they held until t2, and not
    // the RN they receive in this stage.
    EXPECT_EQ(Status(janela.QAntes).join(u' '), QStringLiteral("702=LA 703=LA"));
    EXPECT_EQ(Status(janela.QDepois).join(u' '), QStringLiteral("704=LA 705=LA 706=LA"));

    TFormHistDoc vazia(0);
    // Code 0 matches no document. The window may leave its queries closed or open them empty; both
    // are accepted, rows are not.
    EXPECT_FALSE(vazia.QNotas.ativo() && !vazia.QNotas.vazio());
    EXPECT_FALSE(vazia.QAntes.ativo() && !vazia.QAntes.vazio());
}

TEST_F(JanelasDocumentoTest, FechamentoPelaJanela)
{
    // The last closing is three days back, so closing up to yesterday adds two rows, for two days
    // ago and for yesterday, and the count further down is 3.
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, :1, current_date - 3, localtimestamp, 20)"),
                    {Empresa, Caixa});
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the window
    TFormFechCX janela;
    janela.EditCaixa->setText(QString::number(Caixa));
    janela.DTFech->setDate(QDate::currentDate().addDays(-1));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // The answers are taken in this order: two confirmations, then the final notice. The second
    // question comes up because the date typed is yesterday's.
    r.responder(QStringLiteral("Sim"));   // close it?
    r.responder(QStringLiteral("Sim"));   // a date other than today?
    r.responder(QStringLiteral("OK"));    // done
    janela.Fechar();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Fechamento Concluído!"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(janela.EditCaixaDes->text(), QStringLiteral("CAIXA DOC"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cxf where cxfcxcod = :0"), Caixa), 3);

    janela.DTIFech->setDate(QDate::currentDate().addDays(-3));
    janela.DTFFech->setDate(QDate::currentDate());
    janela.Selecionar();
    // Three closed days plus today, which has no row in cxf and still gets a line.
    EXPECT_EQ(janela.QueryFech.quantidadeRegistros(), 4);   // today is still open
    janela.QueryFech.primeiro();
    EXPECT_EQ(janela.QueryFech.campo(QStringLiteral("funcionario")).texto(), QStringLiteral(" CAIXA ABERTO "));   // newest first
    EXPECT_EQ(r.naoEsperados(), 0);
    // The logged user is a global, so it is cleared here to keep the rights from leaking into the
    // tests that run next.
    UsuarioLogado.clear();
}

// The two list buttons of the closing window share one lookup: only the current company's
// boxes, by code; a choice fills the code and the read-only edits (only the description for
// the filter of the list page).
TEST_F(JanelasDocumentoTest, FechamentoListaOsCaixasDaEmpresa)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (4202, 'OUTRA EMPRESA DOC') on conflict do nothing"));
    // Box 14 belongs to the current company and is written in lower case, while the edits are
    // expected in capitals. Box 12 belongs to another company and must not be listed.
    ExecutarComando(QStringLiteral("insert into cx (cxcod, cxempparcod, cxdes, cxtipo, cxbancod, cxag, cxcc, cxsigla) values "
                                   "(14, 4201, 'banco doc', 'BANCO', 341, '0123', '45678-9', 'bd'), "
                                   "(12, 4202, 'CAIXA DE OUTRA EMPRESA', 'CAIXA', null, null, null, null) on conflict do nothing"));
    TFormFechCX janela;
    struct Caso {
        const char *nome;
        QPushButton *botao;
        QList<QLineEdit *> edits;   // code, then what the choice fills
        QStringList esperado;
    } casos[] = {
        {"fechar", janela.bbCaixa,
         {janela.EditCaixa, janela.EditCaixaDes, janela.EditBanco, janela.EditAgencia, janela.EditConta, janela.EditSigla},
         {QStringLiteral("14"), QStringLiteral("BANCO DOC"), QStringLiteral("341"), QStringLiteral("0123"), QStringLiteral("45678-9"),
          QStringLiteral("BD")}},
        {"filtro", janela.bbCxFech, {janela.EditCxCodFech, janela.EditCxDesFech}, {QStringLiteral("14"), QStringLiteral("BANCO DOC")}},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(c.botao);
        QStringList codigos;
        r.limpar();
        // Runs while the lookup is open. It gathers the codes on offer, moves to box 14 and
        // presses Return in the grid as the user's choice. If the dialog is still visible after
        // that it is rejected, since otherwise the click that opened it might not return.
        r.responderCom([&codigos](QWidget *d) {
            auto *f = qobject_cast<TFormPesquisa *>(d);
            ASSERT_TRUE(f);
            TDataSet &lista = *f->QueryLoc;
            for (lista.primeiro(); !lista.eof(); lista.proximo()) codigos << lista.campo(QStringLiteral("cxcod")).texto();
            ASSERT_TRUE(lista.localizar(QStringLiteral("cxcod"), 14));
            QTest::keyClick(f->DBGridB, Qt::Key_Return);
            if (f->isVisible()) f->reject();
        });
        c.botao->click();
        // The same list is expected from both buttons, in code order: box 11 of the fixture and
        // the new 14, without 12.
        EXPECT_EQ(codigos, (QStringList{QStringLiteral("11"), QStringLiteral("14")}));
        QStringList preenchido;
        for (QLineEdit *e : c.edits) preenchido << e->text();
        EXPECT_EQ(preenchido, c.esperado);
        EXPECT_EQ(r.naoEsperados(), 0);
    }
}

} // namespace
} // namespace documento_teste
