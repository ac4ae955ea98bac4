// The bulk approval window over the demo: the demo login's pending proposals listed, marks and
// "Qt.Produz" kept in the list only, "&Aplicar" approving the marked ones (a new basket, the
// reference basket rewritten, the basket order of the quantity typed and its reservation), a
// failure reported by proposal while the others go on, and the refusals.
#include "PropostaTeste.h"

#include "framework/crud/BarraCadastro.h"
#include "production/baskets/window/FormCestaPropAprov.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

Decimal DecAprovLote(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

class FormCestaPropAprovTest : public PropostaTeste {
protected:
    void SetUp() override
    {
        PropostaTeste::SetUp();
        DarDireitos(QStringLiteral("demo"), QStringLiteral("formcestapropaprov"), false, true, false);
        j = new TFormCestaPropAprov;
        j->definirChaveMenu(QStringLiteral("formcestapropaprov"));
        AtivarJanela(j);
    }
    void TearDown() override
    {
        delete j;
        EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(QStringLiteral(" / ")).toStdString();
        PropostaTeste::TearDown();
    }
    static int Salva(PropostaCesta p)
    {
        ServicoProposta::CalcularTotais(p);
        ServicoProposta::Gravar(p);
        return p.cbpropcod;
    }
    static QString Status(int cod) { return ValorTexto(SelecionarValor(QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0"), cod)).trimmed(); }
    static Decimal Reservado(int procod)
    {
        return Numero(QStringLiteral("select estqtderes from est where estempparcod = 1 and estprocod = :0"), procod);
    }
    void aplicar() { BotaoBarra(j, QStringLiteral("ToolButton3"))->click(); }
    void marcar(int cod)
    {
        const int linha = j->linhaDaProposta(cod);
        ASSERT_GE(linha, 0) << cod;
        j->AlternarMarca(linha);
    }
    // Types the answer into the next input box and confirms it.
    void digitar(const QString &texto)
    {
        resp.responderCom([texto](QWidget *w) {
            if (auto *d = qobject_cast<QInputDialog *>(w)) {
                d->setTextValue(texto);
                d->accept();
            }
        });
    }
    QString celula(int cod, int coluna) const
    {
        const int linha = j->linhaDaProposta(cod);
        return linha < 0 || !j->DBGridNF->item(linha, coluna) ? QString() : j->DBGridNF->item(linha, coluna)->text();
    }
    TFormCestaPropAprov *j = nullptr;
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

// The demo login finds the demo's pending proposals, with their seller and plan; the items of
// the current proposal follow it.
TEST_F(FormCestaPropAprovTest, PropostasDoDemoListadas)
{
    const int economica = Contar(QStringLiteral("select cbpropcod from cbprop where cbpropdes = 'CESTA DEMO ECONOMICA' and cbpropsta = 'P'"));
    ASSERT_GT(economica, 0);
    const int linha = j->linhaDaProposta(economica);
    ASSERT_GE(linha, 0);
    EXPECT_EQ(celula(economica, 3), QStringLiteral("CESTA DEMO ECONOMICA"));
    EXPECT_EQ(celula(economica, 10), QStringLiteral("DEMO"));
    EXPECT_EQ(celula(economica, 4), QStringLiteral("0"));
    EXPECT_FALSE(celula(economica, 8).isEmpty());
    j->DBGridNF->setCurrentCell(linha, 1);
    EXPECT_EQ(j->DBGridItens->rowCount(), 3);
    EXPECT_EQ(j->windowTitle().left(34), QStringLiteral("Aprovação de Proposta Cesta Básica"));
    // the list holds only pending proposals of the user's employee
    EXPECT_EQ(j->lista().tamanho(), Contar(QStringLiteral("select count(*) from cbprop join plpg on plpgcod = cbpropplpgcod "
                                                          "where cbpropsta = 'P' and (cbpropcadusuparcod = 3 or cbpropaltusuparcod = 3)")));
    // the newcomer's road: the demo's economic basket marked, one basket to produce, applied
    j->AlternarMarca(linha);
    digitar(QStringLiteral("1"));
    emit j->DBGridNF->cellClicked(linha, TFormCestaPropAprov::ColunaQtProduz);
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    aplicar();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Número de propostas aprovadas: 1"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Status(economica), QStringLiteral("A"));
    const int cesta = Contar(QStringLiteral("select cbpropcbprocod from cbprop where cbpropcod = :0"), economica);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbi where cbicbprocod = :0"), cesta), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from op join opi on opiopcod = opcod where opcbpropcod = :0 and opiprocod = :1 and opiqtde = 1"),
                     QVariantList{economica, cesta}),
              1);
    EXPECT_LT(j->linhaDaProposta(economica), 0);
}

// Two marked, "Qt.Produz" 5 on the one rewriting a reference basket: both approved, the count,
// the new basket's rows, the composition and price rewritten, one order of 5 reserving its
// components 5 x their quantity; marks and quantities write nothing before.
TEST_F(FormCestaPropAprovTest, AplicarAprovaAsMarcadasComOrdem)
{
    // a reference basket of the test's own: a proposal approved in mode "C"
    PropostaCesta base = NovaProposta(QStringLiteral("CESTA BASE DO LOTE"));
    base.cbpropcadpro = QStringLiteral("C");
    base.itens = {Item(90101, "3.10", 1)};
    const int cesta = AprovacaoProposta::Aprovar(Salva(base), AprovacaoProposta::OpcoesJanelaProposta()).cesta;
    ASSERT_GT(cesta, 0);
    PropostaCesta a = NovaProposta(QStringLiteral("CESTA LOTE REFERENCIA"));
    a.cbpropcbprocod = cesta;
    a.itens = {Item(90103, "12.00", 2), Item(90105, "2.49", 3)};
    const int referencia = Salva(a);
    PropostaCesta c = NovaProposta(QStringLiteral("CESTA LOTE NOVA"));
    c.cbpropcadpro = QStringLiteral("C");
    c.itens = {Item(90101, "3.10", 2), Item(90103, "12.00", 1), Item(90105, "2.49", 5)};
    const int nova = Salva(c);
    ExecutarComando(QStringLiteral("update cbpropi set cbpropiqtde = 2.5 where cbpropicbpropcod = :0 and cbpropiprocod = 90105"), referencia);
    BotaoBarra(j, QStringLiteral("tbSelecionar"))->click();

    // nothing marked
    resp.responder(QStringLiteral("OK"));
    aplicar();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Marque as propostas."))) << resp.ultimoTexto().toStdString();

    // the quantity: bad answers keep the value; the mark and the quantity write nothing
    const int linha = j->linhaDaProposta(referencia);
    ASSERT_GE(linha, 0);
    const QString alteracao = ValorTexto(SelecionarValor(QStringLiteral("select cast(cbpropalthorario as text) from cbprop where cbpropcod = :0"), referencia));
    for (const char *resposta : {"5", "abc", "0", "-1"}) {
        digitar(QString::fromLatin1(resposta));
        emit j->DBGridNF->cellClicked(linha, TFormCestaPropAprov::ColunaQtProduz);
        EXPECT_EQ(celula(referencia, TFormCestaPropAprov::ColunaQtProduz), QStringLiteral("5")) << resposta;
    }
    marcar(referencia);
    marcar(nova);
    EXPECT_EQ(celula(nova, 0), QStringLiteral("X"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select cast(cbpropalthorario as text) from cbprop where cbpropcod = :0"), referencia)), alteracao);

    // "Não" keeps the list and its marks
    resp.responder(QStringLiteral("Não"));
    aplicar();
    EXPECT_EQ(Status(referencia), QStringLiteral("P"));
    EXPECT_EQ(celula(nova, 0), QStringLiteral("X"));

    const Decimal reservado = Reservado(90103);
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    aplicar();
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1).trimmed(), QStringLiteral("Número de propostas aprovadas: 2")) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Status(referencia), QStringLiteral("A"));
    EXPECT_EQ(Status(nova), QStringLiteral("A"));
    EXPECT_LT(j->linhaDaProposta(referencia), 0);
    EXPECT_LT(j->linhaDaProposta(nova), 0);

    // mode "A": the whole composition and the book's price rewritten (2,5 rounds to 2)
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(cbiitemprocod || ':' || cbiqtde::int, ',' order by cbiitemprocod) "
                                                        "from cbi where cbicbprocod = :0"),
                                         cesta)),
              QStringLiteral("90103:2,90105:2"));
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendaatual from preco where precolpcod = 1 and precoprocod = :0"), cesta), DecAprovLote("28.98"));
    // the order of 5 baskets and its reservation
    const int ordem = Contar(QStringLiteral("select opcod from op where opcbpropcod = :0 and opsta = 'AA'"), referencia);
    ASSERT_GT(ordem, 0);
    EXPECT_EQ(Numero(QStringLiteral("select opiqtde from opi where opiopcod = :0 and opiprocod = :1"), QVariantList{ordem, cesta}), DecAprovLote("5"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from opimp where opimpopiopcod = :0"), ordem), 2);
    EXPECT_EQ(Reservado(90103) - reservado, DecAprovLote("10"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from op where opcbpropcod = :0"), nova), 0);

    // mode "C": the new basket with every row and the proposal pointing at it
    const int nova_cesta = Contar(QStringLiteral("select cbpropcbprocod from cbprop where cbpropcod = :0"), nova);
    ASSERT_NE(nova_cesta, 90150);
    for (const char *sql : {"select count(*) from pro where procod = :0", "select count(*) from est where estprocod = :0 and estempparcod = 1",
                            "select count(*) from uve where uveprocod = :0 and uvetipo = 'P'", "select count(*) from fpe where fpeprocod = :0",
                            "select count(*) from preco where precolpcod = 1 and precoprocod = :0"})
        EXPECT_EQ(Contar(QString::fromLatin1(sql), nova_cesta), 1) << sql;
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbi where cbicbprocod = :0"), nova_cesta), 3);
    EXPECT_EQ(Numero(QStringLiteral("select precovlvendafuturo from preco where precolpcod = 1 and precoprocod = :0"), nova_cesta), DecAprovLote("30.65"));
}

// A failure is reported by proposal code and the other marked proposal is approved.
TEST_F(FormCestaPropAprovTest, FalhaNomeadaEAsOutrasSeguem)
{
    PropostaCesta ruim = NovaProposta(QStringLiteral("CESTA LOTE SEM REFERENCIA"));
    ruim.itens = {Item(90107, "4.00", 1)};
    const int semReferencia = Salva(ruim);
    ExecutarComando(QStringLiteral("update cbprop set cbpropcbprocod = 99999901 where cbpropcod = :0"), semReferencia);
    PropostaCesta boa = NovaProposta(QStringLiteral("CESTA LOTE BOA"));
    boa.cbpropcadpro = QStringLiteral("C");
    boa.itens = {Item(90107, "4.00", 1)};
    const int aprovada = Salva(boa);
    BotaoBarra(j, QStringLiteral("tbSelecionar"))->click();
    marcar(semReferencia);
    marcar(aprovada);
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    resp.responder(QStringLiteral("OK"));
    aplicar();
    const QStringList textos = resp.textos();
    ASSERT_GE(textos.size(), 2);
    EXPECT_TRUE(textos[textos.size() - 2].contains(QStringLiteral("Proposta %1: ").arg(semReferencia))) << textos[textos.size() - 2].toStdString();
    EXPECT_TRUE(textos.back().endsWith(QStringLiteral("Número de propostas aprovadas: 1"))) << textos.back().toStdString();
    EXPECT_EQ(Status(semReferencia), QStringLiteral("P"));
    EXPECT_EQ(Status(aprovada), QStringLiteral("A"));
    EXPECT_GE(j->linhaDaProposta(semReferencia), 0);
}

// The check column's title marks every row, then none; another title searches its column.
TEST_F(FormCestaPropAprovTest, MarcarTodasEBuscar)
{
    ASSERT_GT(j->lista().tamanho(), 0);
    j->CliqueTitulo(TFormCestaPropAprov::ColunaMarca);
    EXPECT_EQ(j->lista().Marcadas().size(), j->lista().tamanho());
    EXPECT_EQ(j->DBGridNF->horizontalHeaderItem(0)->text(), QStringLiteral("X"));
    j->CliqueTitulo(TFormCestaPropAprov::ColunaMarca);
    EXPECT_TRUE(j->lista().Marcadas().isEmpty());

    const int economica = Contar(QStringLiteral("select cbpropcod from cbprop where cbpropdes = 'CESTA DEMO ECONOMICA' and cbpropsta = 'P'"));
    digitar(QStringLiteral("cesta demo eco"));
    j->CliqueTitulo(3);
    EXPECT_TRUE(resp.titulos().last().startsWith(QStringLiteral("Busca")));
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Informe (o/a) Proposta."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->DBGridNF->currentRow(), j->linhaDaProposta(economica));
    digitar(QStringLiteral("NAO EXISTE NADA ASSIM"));
    resp.responder(QStringLiteral("OK"));
    j->CliqueTitulo(3);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Documento não encontrado."))) << resp.ultimoTexto().toStdString();
}

// Without the alter right "&Aplicar" is disabled and its handler refuses before anything else.
TEST_F(FormCestaPropAprovTest, AplicarSemDireito)
{
    delete j;
    DarDireitos(QStringLiteral("demo"), QStringLiteral("formcestapropaprov"), false, false, false);
    j = new TFormCestaPropAprov;
    j->definirChaveMenu(QStringLiteral("formcestapropaprov"));
    AtivarJanela(j);
    EXPECT_FALSE(BotaoBarra(j, QStringLiteral("ToolButton3"))->isEnabled());
    resp.responder(QStringLiteral("OK"));
    j->ToolButton3Click();
    EXPECT_FALSE(resp.ultimoTexto().contains(QStringLiteral("Marque as propostas."))) << resp.ultimoTexto().toStdString();
}

} // namespace
