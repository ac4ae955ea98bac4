#include "DocumentoTeste.h"

#include "finance/titles/cash/FormFechCX.h"
#include "finance/titles/documents/FormHistDoc.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QLineEdit>

namespace documento_teste {
namespace {

class JanelasDocumentoTest : public BaseDocumento {
protected:
    static constexpr int Titulo = 401;
    // Links the document to an instalment of the title (created on first use).
    static void Vincular(int documento, int parcela)
    {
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
        QStringList s;
        for (ds.primeiro(); !ds.eof(); ds.proximo()) s << ds.campo(QStringLiteral("doccod")).texto() + u'=' + ds.campo(QStringLiteral("status")).texto();
        return s;
    }
};

TEST_F(JanelasDocumentoTest, HistoricoMostraAntesEDepoisDeCadaEtapa)
{
    const QDateTime t1(QDate(2026, 3, 1), QTime(9, 0)), t2(QDate(2026, 3, 2), QTime(9, 0));
    // 701 created settled at t1 (LA and BA at the same moment)
    ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, docsta, docv, doctccod, docdevparcod) values (701, :0, 'BA', 10, :1, :2)"),
                    {Empresa, TcDinheiro, Cliente});
    Historico(701, "LA", t1);
    Historico(701, "BA", t1);
    Vincular(701, 1);
    // 702 and 703 open at t1, renegotiated at t2 into 704, 705 and 706
    for (int d : {702, 703, 704, 705, 706}) {
        ExecutarComando(QStringLiteral("insert into doc (doccod, docempparcod, docsta, docv, doctccod, docdevparcod) values (:0, :1, 'LA', 10, :2, :3)"),
                        {d, Empresa, TcDinheiro, Cliente});
        Vincular(d, d - 700);
    }
    for (int d : {702, 703}) {
        Historico(d, "LA", t1.addSecs(60));
        Historico(d, "RN", t2);
    }
    for (int d : {704, 705, 706}) Historico(d, "LA", t2);

    TFormHistDoc janela(702);
    ASSERT_EQ(janela.QNotas.quantidadeRegistros(), 1);
    ASSERT_TRUE(janela.QEtapas.localizar(QStringLiteral("docsd"), t1));
    EXPECT_EQ(Status(janela.QDepois).join(u' '), QStringLiteral("701=BA"));
    ASSERT_TRUE(janela.QEtapas.localizar(QStringLiteral("docsd"), t2));
    EXPECT_EQ(Status(janela.QAntes).join(u' '), QStringLiteral("702=LA 703=LA"));
    EXPECT_EQ(Status(janela.QDepois).join(u' '), QStringLiteral("704=LA 705=LA 706=LA"));

    TFormHistDoc vazia(0);
    EXPECT_FALSE(vazia.QNotas.ativo() && !vazia.QNotas.vazio());
    EXPECT_FALSE(vazia.QAntes.ativo() && !vazia.QAntes.vazio());
}

TEST_F(JanelasDocumentoTest, FechamentoPelaJanela)
{
    ExecutarComando(QStringLiteral("insert into cxf (cxfcxempparcod, cxfcxcod, cxfdfech, cxfdlanc, cxfsaldo) values (:0, :1, current_date - 3, localtimestamp, 20)"),
                    {Empresa, Caixa});
    UsuarioLogado = QStringLiteral("zorvane");   // every right on the window
    TFormFechCX janela;
    janela.EditCaixa->setText(QString::number(Caixa));
    janela.DTFech->setDate(QDate::currentDate().addDays(-1));
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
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
    EXPECT_EQ(janela.QueryFech.quantidadeRegistros(), 4);   // today is still open
    janela.QueryFech.primeiro();
    EXPECT_EQ(janela.QueryFech.campo(QStringLiteral("funcionario")).texto(), QStringLiteral(" CAIXA ABERTO "));   // newest first
    EXPECT_EQ(r.naoEsperados(), 0);
    UsuarioLogado.clear();
}

} // namespace
} // namespace documento_teste
