// The collector window offscreen: reads typed as the scanner types them, a barcode that is
// not a principal packaging refused in red, a count resumed, finished or cancelled.
#include "InventarioTeste.h"

#include "stock/collector/ContagemColetor.h"
#include "stock/collector/FormHoneyWell.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Runs the collector window against the contagem table (one row per count) and contagemi (the
// items read). Ler enters a read through the two edit fields, and the tests then follow the count
// through its states: open as 'AB', finished as 'FE', or removed when cancelled. Reopening the
// window must pick up the count that was left open.
class FormHoneyWellTest : public InventarioTeste {
protected:
    // Items go before their counts because they refer to them by number. Empty tables also let the
    // tests expect exact totals over the whole of contagem.
    void SetUp() override
    {
        InventarioTeste::SetUp();
        ExecutarComando(QStringLiteral("delete from contagemi"));
        ExecutarComando(QStringLiteral("delete from contagem"));
    }
    // The quantity is typed key by key, so the field can reject characters, which setText would
    // bypass. selectAll makes the first key replace the offered value; a null qtde types nothing
    // and submits that value as it stands.
    static void Ler(TFormHoneyWell *j, const QString &codigo, const QString &qtde)
    {
        j->EditCodBarra->setFocus();
        j->EditCodBarra->setText(codigo);
        j->EditQtde->setFocus();
        j->EditQtde->selectAll();
        if (!qtde.isNull()) QTest::keyClicks(j->EditQtde, qtde);
        QTest::keyClick(j->EditQtde, Qt::Key_Return);
    }
};

TEST_F(FormHoneyWellTest, LeiturasContadasEFinalizadas)
{
    QPointer<TFormHoneyWell> j = abrir<TFormHoneyWell>();
    EXPECT_TRUE(j->btIniciar->isVisibleTo(j));
    j->btIniciar->click();
    const int n = j->Contagem();
    ASSERT_GT(n, 0);
    EXPECT_EQ(j->LabelNumero->text(), QStringLiteral("Nº: ") + QString::number(n));
    Ler(j, QStringLiteral("78972001"), QString());   // the quantity field offers 1
    Ler(j, QStringLiteral("78972002"), QStringLiteral("1a,5"));   // letters are not taken: "1,5" stored as 0
    // An unknown barcode is reported in the window's own fields, not in a dialog, so no answer is
    // queued. The item check below confirms that the read of 3 added no row.
    Ler(j, QStringLiteral("999"), QStringLiteral("3"));
    EXPECT_EQ(j->EditProduto->text(), QStringLiteral("PRODUTO NAO LOCALIZADO"));
    EXPECT_EQ(j->EditContinuacao->text(), QStringLiteral("CONTAGEM NAO PERMITIDA"));
    // Joins the items into one string ordered by product, so a missing, extra or wrong row shows
    // up in a single comparison.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(contagiprocod || '=' || contagiqtde, ',' order by contagiprocod) "
                                                        "from contagemi where contagicontagcod = :0"), n)),
              QStringLiteral("72001=1,72002=0"));
    EXPECT_EQ(j->LabelItens->text(), QStringLiteral("Nº Itens: 2"));
    resp.responder(QStringLiteral("Não"));   // closing without finishing: the count stays open
    j->close();
    // opened again, the count is resumed
    QPointer<TFormHoneyWell> k = abrir<TFormHoneyWell>();
    EXPECT_EQ(k->Contagem(), n);
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_TRUE(k->FinalizarClick());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Contagem finalizada com sucesso.")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from contagem where contagsta = 'FE'")), 1);
}

TEST_F(FormHoneyWellTest, SemItensSoCancela)
{
    QPointer<TFormHoneyWell> j = abrir<TFormHoneyWell>();
    j->btIniciar->click();
    // With no items there are two questions. "Não" to the second keeps the count open and
    // FinalizarClick returns false.
    for (const char *r : {"Sim", "Não"}) resp.responder(QString::fromUtf8(r));
    EXPECT_FALSE(j->FinalizarClick());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from contagem where contagsta = 'AB'")), 1);
    // Agreeing to both deletes the row instead of marking it 'FE', and the window offers the start
    // button again.
    for (const char *r : {"Sim", "Sim", "OK"}) resp.responder(QString::fromUtf8(r));
    EXPECT_TRUE(j->FinalizarClick());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from contagem")), 0);
    EXPECT_TRUE(j->btIniciar->isVisibleTo(j));
}

} // namespace
