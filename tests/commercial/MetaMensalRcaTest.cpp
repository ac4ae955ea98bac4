// Monthly goals per representative and business: the split over the working days (to cents,
// adding up to the month), the checks of the selection, the save twice and a failed save, the
// grid closed when the selection's key changes, and the pick list opened by a click.
#include "MetaTeste.h"

#include "commercial/monthly/FormMetaRcaDistri.h"
#include "framework/calendar/DiasUteis.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// Covers the monthly goal from the arithmetic to the grid: first the functions that split a month
// over its days, then the window that selects, edits and saves. A save writes one row per business
// in metarcadistri and one per business and working day in meta_dia. gravado() turns both tables
// into one line of text, so that a repeated or failed save can be compared with the state before
// it.
class MetaMensalRcaTest : public MetaTeste {
protected:
    void SetUp() override
    {
        MetaTeste::SetUp();
        // Both tables are emptied whole, because gravado() reads them without any filter.
        ExecutarComando(QStringLiteral("delete from metarcadistri"));
        ExecutarComando(QStringLiteral("delete from meta_dia"));
    }
    static QString texto(const QList<Decimal> &l)
    {
        QStringList r;
        for (const Decimal &d : l) r << d.paraTexto(2);
        return r.join(u' ');
    }
    // Left of the bar are the monthly rows, right of it the daily rows added up per business. The
    // mix premium is taken with max and not summed: a percentage repeats on each day, and 2 over
    // 22 days would add up to 44. In SQL a null makes the whole concatenation null, so an empty
    // table gives no partial text.
    static QString gravado()
    {
        return ValorTexto(SelecionarValor(QStringLiteral(
                   "select (select string_agg(mrd_mestre_cod || ':' || mrd_qtde_diasuteis || ':' || mrd_fat_valor || mrd_fat_tipo_premio || mrd_fat_premio "
                   "|| ':' || mrd_mix_valor || mrd_mix_tipo_premio || mrd_mix_premio, ' ' order by mrd_mestre_cod) from metarcadistri) || ' | ' || "
                   "(select string_agg(md_mestre_cod || ':' || n || 'd ' || fat || '/' || fp || ' ' || mix || '/' || mp, ' ' order by md_mestre_cod) from "
                   "(select md_mestre_cod, count(*) n, sum(md_fat_valor) fat, sum(md_fat_premio) fp, sum(md_mix_valor) mix, max(md_mix_premio) mp "
                   "from meta_dia group by md_mestre_cod) d)")));
    }
    // Writes to the model directly, without opening a cell editor.
    static void digitar(TFormMetaRcaDistri *j, int linha, int coluna, const QString &t)
    {
        j->metas()->setData(j->metas()->index(linha, coluna), t);
    }
};

TEST_F(MetaMensalRcaTest, DivisaoPorDiasSomaOMes)
{
    struct Caso {
        const char *total;
        int dias;
        const char *partes;
    };
    // The parts are in cents and the last one takes the difference. 1000 over 22 days gives 45.45,
    // and 21 of those make 954.45, leaving 45.55 for the last day; 10 over 3 gives 3.33, 3.33 and
    // 3.34. A total of zero still yields one part per day.
    for (const Caso &c : {Caso{"11000", 22, "500.00"}, Caso{"1000", 22, "45.45"}, Caso{"10", 3, "3.33"}, Caso{"0", 4, "0.00"}}) {
        const QList<Decimal> p = DividirPorDias(Decimal::deTexto(QString::fromLatin1(c.total)), c.dias);
        ASSERT_EQ(p.size(), c.dias);
        Decimal soma;
        for (const Decimal &d : p) soma += d;
        EXPECT_EQ(soma, Decimal::deTexto(QString::fromLatin1(c.total))) << c.total;
        EXPECT_EQ(p.first().paraTexto(2), QString::fromLatin1(c.partes)) << c.total;
    }
    EXPECT_EQ(texto(DividirPorDias(Decimal(1000), 22).mid(20)), QStringLiteral("45.45 45.55"));
    // Zero days gives an empty list rather than a division by zero.
    EXPECT_TRUE(DividirPorDias(Decimal(5), 0).isEmpty());

    TMetaNegocio m;
    // A premium of type "V" is an amount and is split like the goal: 220 / 22 = 10 a day. One of
    // type "P" is a percentage and stays 2 on each day.
    m.fatValor = Decimal(11000);
    m.fatTipoPremio = QStringLiteral("V");
    m.fatPremio = Decimal(220);
    m.mixTipoPremio = QStringLiteral("P");
    m.mixPremio = Decimal(2);
    QList<int> dias;
    for (int d = 1; d <= 22; ++d) dias << d;
    const QList<TMetaDia> diarias = MetasDiarias(m, 2024, 4, dias);
    ASSERT_EQ(diarias.size(), 22);
    // The numbers in the list are days of the given month, so the last one, 22, becomes 22 April.
    EXPECT_EQ(diarias.last().data, QDate(2024, 4, 22));
    for (const TMetaDia &d : diarias) {
        EXPECT_EQ(d.fatValor, Decimal(500));
        EXPECT_EQ(d.fatPremio, Decimal(10));
        EXPECT_EQ(d.mixPremio, Decimal(2));
    }
}

TEST_F(MetaMensalRcaTest, SelecaoInvalidaGravacaoRepetidaEFalhaNoMeio)
{
    QPointer<TFormMetaRcaDistri> j = abrir<TFormMetaRcaDistri>();
    ASSERT_EQ(j->tipoMeta(), 0);   // businesses are the companies
    EXPECT_FALSE(j->tbAlterar->isEnabled());
    EXPECT_FALSE(j->tbGravar->isEnabled());
    struct Caso {
        const char *ano;
        int mes;
        const char *rca, *mensagem;
    };
    // Each case has a single wrong field, so the message can only come from that one. Index 0 of
    // the month combo means no month, which makes index 4 April. The last case leaves 2024 and
    // April set, and the lines after the loop rely on that.
    for (const Caso &c : {Caso{"", 4, "8601", "Insira um Ano válido."}, Caso{"20245", 4, "8601", "Insira um Ano válido."}, Caso{"2024", 0, "8601", "Selecione um Mês válido."},
                          Caso{"2024", 4, "", "Selecione um R.C.A. válido."}}) {
        j->EditAno->setText(QString::fromLatin1(c.ano));
        j->ComboMes->setCurrentIndex(c.mes);
        j->EditRCA->setText(QString::fromLatin1(c.rca));
        resp.responder(QStringLiteral("OK"));
        EXPECT_FALSE(j->Selecionar());
        EXPECT_TRUE(resp.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << c.mensagem;
    }
    EXPECT_EQ(j->EditDiasUteis->text(), QString::number(DiasUteisMes(2024, 4).size()));
    // Without a month there is nothing to count, and the field goes blank instead of showing 0.
    j->ComboMes->setCurrentIndex(0);
    EXPECT_EQ(j->EditDiasUteis->text(), QString());
    j->ComboMes->setCurrentIndex(4);
    // The expected texts below are built on 22 days, so a holiday in the calendar would stop the
    // test here with a clear reason.
    ASSERT_EQ(DiasUteisMes(2024, 4).size(), 22) << "April 2024 has 22 working days without holidays";
    j->EditRCA->setText(QStringLiteral("8601"));
    ASSERT_TRUE(j->Selecionar());
    ASSERT_EQ(j->metas()->rowCount(), 2);
    EXPECT_EQ(j->metas()->item(0, 1)->text(), QStringLiteral("EMPRESA METAS"));
    Clicar(j, "tbAlterar");
    ASSERT_TRUE(j->emEdicao());
    EXPECT_TRUE(j->EditAno->isReadOnly());
    // Columns 2 to 4 hold the first goal's value, premium type and premium; columns 5 to 7 hold
    // the same for the mix goal. Row 1 is left empty on purpose of comparison with row 0.
    digitar(j, 0, 2, QStringLiteral("11.000,00"));
    digitar(j, 0, 3, QStringLiteral("Valor"));
    digitar(j, 0, 4, QStringLiteral("220,00"));
    digitar(j, 0, 5, QStringLiteral("1.000,00"));
    digitar(j, 0, 6, QStringLiteral("Percentual"));
    digitar(j, 0, 7, QStringLiteral("2"));
    ASSERT_TRUE(j->Gravar());
    // The untouched business 8609 is saved too, with zeros, no premium type and its own 22 daily
    // rows.
    const QString esperado = QStringLiteral("8600:22:11000.00V220.00:1000.00P2.00 8609:22:0.000.00:0.000.00 | "
                                            "8600:22d 11000.00/220.00 1000.00/2.00 8609:22d 0.00/0.00 0.00/0.00");
    EXPECT_EQ(gravado(), esperado);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from meta_dia where md_mestre_cod = 8600 and md_fat_valor = 500 and md_fat_premio = 10 "
                                    "and md_mix_premio = 2")),
              22);
    // the grid shows what was saved; a second save leaves the same rows
    EXPECT_EQ(j->metas()->item(0, 2)->text(), QStringLiteral("11.000,00"));
    EXPECT_EQ(j->metas()->item(0, 3)->text(), QStringLiteral("Valor"));
    Clicar(j, "tbAlterar");
    ASSERT_TRUE(j->Gravar());
    // The same text after a second save shows that the rows were replaced: added ones would give
    // 44 days.
    EXPECT_EQ(gravado(), esperado);

    // a failure in the middle of the save leaves both tables as they were, and the edit open
    ExecutarComando(QStringLiteral("create function pg_temp.recusar_dia() returns trigger language plpgsql as $$ begin "
                                   "if new.md_mestre_cod = 8609 then raise exception 'dia recusado'; end if; return new; end $$"));
    // The trigger refuses only the days of business 8609, so the failure can come after rows of
    // 8600 were written. Those must be undone as well.
    ExecutarComando(QStringLiteral("create trigger recusar_dia before insert on meta_dia for each row execute function pg_temp.recusar_dia()"));
    Clicar(j, "tbAlterar");
    digitar(j, 0, 2, QStringLiteral("99,00"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_FALSE(j->Gravar());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("dia recusado")));
    EXPECT_TRUE(j->emEdicao());
    ExecutarComando(QStringLiteral("drop trigger recusar_dia on meta_dia"));
    // The 99,00 typed before the failed save is in neither table.
    EXPECT_EQ(gravado(), esperado);

    // giving up the edit, then changing the year closes the grid (nothing left to save under another key)
    resp.responder(QStringLiteral("Sim"));
    // Escape on the grid asks before dropping the edit, and the queued "Sim" confirms it.
    j->DBGridMetas->setFocus();
    QTest::keyClick(j->DBGridMetas, Qt::Key_Escape);
    EXPECT_FALSE(j->emEdicao());
    j->EditAno->setFocus();
    // Real key strokes turn 2024 into 2023. They count as an edit by the user, which setText does
    // not.
    QTest::keyClick(j->EditAno, Qt::Key_Backspace);
    QTest::keyClick(j->EditAno, Qt::Key_3);
    EXPECT_FALSE(j->gradeAberta());
    EXPECT_EQ(j->metas()->rowCount(), 0);
    EXPECT_FALSE(j->tbAlterar->isEnabled());
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbAlterar");
    EXPECT_TRUE(resp.textos().isEmpty() || !resp.ultimoTexto().isEmpty());
    // The queued "OK" may not have been used, so it is cleared before the window closes.
    resp.limpar();
    j->close();
}

// The premium type is chosen from a list and not typed, so the keyboard and the mouse are tried on
// the same cell.
TEST_F(MetaMensalRcaTest, CliqueNoTipoDoPremioAbreALista)
{
    QPointer<TFormMetaRcaDistri> j = abrir<TFormMetaRcaDistri>();
    j->ComboMes->setCurrentIndex(4);
    j->EditRCA->setText(QStringLiteral("8601"));
    ASSERT_TRUE(j->Selecionar());
    Clicar(j, "tbAlterar");
    // Enter moves to the next column; a letter typed on a pick-list cell is ignored
    j->DBGridMetas->setFocus();
    j->DBGridMetas->setCurrentIndex(j->metas()->index(0, 2));
    QTest::keyClick(j->DBGridMetas, Qt::Key_Return);
    EXPECT_EQ(j->DBGridMetas->currentIndex().column(), 3);
    QTest::keyClick(j->DBGridMetas, Qt::Key_X);
    EXPECT_EQ(j->metas()->item(0, 3)->text(), QString());
    // The ignored letter must not leave an editor open either, or the click below would find a
    // list it did not open.
    EXPECT_FALSE(j->DBGridMetas->findChild<QComboBox *>());
    const QModelIndex celula = j->metas()->index(0, 3);
    // An item view receives mouse events on its viewport, and visualRect gives the cell in the
    // viewport's coordinates.
    QTest::mouseClick(j->DBGridMetas->viewport(), Qt::LeftButton, {}, j->DBGridMetas->visualRect(celula).center());
    auto *lista = qobject_cast<QComboBox *>(j->DBGridMetas->indexWidget(celula));
    if (!lista) lista = j->DBGridMetas->findChild<QComboBox *>();
    ASSERT_TRUE(lista);
    // The popup may appear only after further events are processed, so the check is repeated until
    // it shows or time runs out.
    QTRY_VERIFY(lista->view()->isVisible());
    // An open popup takes the keyboard, so it is closed before the grid gets focus and Escape.
    lista->hidePopup();
    j->DBGridMetas->setFocus();
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j->DBGridMetas, Qt::Key_Escape);
    j->close();
}

} // namespace
