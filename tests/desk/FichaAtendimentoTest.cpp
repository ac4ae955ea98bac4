/*
 * Checks the customer service ticket from its rules up to its window, against a real database. The
 * service's static methods edit and validate a ticket held in memory, keeping its total in step
 * with its items; Gravar then stores it in fa and its products in fai. The window tests drive the
 * same rules through typed fields, the Enter key and signals, and read the tables back to confirm
 * what was stored. Company and user come from session globals, which must be set before a save.
 * Dialogs are answered by a shared responder, so each answer has to be queued before the action
 * that asks.
 */
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "desk/FichaAtendimento.h"
#include "desk/FormFichaAtendimento.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>

namespace {

// Takes a decimal point, as the database does; the window's fields use the comma.
Decimal decFA(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

class FichaAtendimentoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The responder is one instance shared by the tests, so answers and texts left by an
        // earlier one are cleared before anything can ask.
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("zorvane");
        ParceiroUsuarioLogado = 903;
        EmpresaAtual = 900;
        // The partners come first because the customers, and the session's company and user, refer
        // to their codes. The product insert has no conflict clause, so 9001 to 9003 must not
        // exist when a test starts.
        for (const char *sql : {"insert into par (parcod, pardes) values (900, 'EMPRESA'), (901, 'CLIENTE'), (902, 'CONSUMIDOR'), "
                                "(903, 'FUNCIONARIO'), (910, 'OUTRA EMPRESA') on conflict do nothing",
                                "insert into cli (cliparcod) values (901), (902) on conflict do nothing",
                                "insert into depe (depecod, depedes) values (7, 'QUALIDADE') on conflict do nothing",
                                "insert into pro (procod, prodes) values (9001, 'ARROZ'), (9002, 'FEIJAO'), (9003, 'MILHO')"})
            ExecutarComando(QString::fromLatin1(sql));
    }

    // A ticket that passes the validation as it stands, so a test can spoil one field and know the
    // cause of the refusal. The item goes in through AdicionarItem and not straight into the list,
    // because that call also brings the total to 10.50.
    static TFichaAtendimento ficha()
    {
        TFichaAtendimento f;
        f.protocolo = QStringLiteral("123");
        f.cliente = 901;
        f.consumidor = 902;
        f.nota = QStringLiteral("555");
        f.serie = QStringLiteral("1");
        f.departamento = 7;
        f.encaminhamento = QDate(2026, 12, 10);
        f.reclamante = QStringLiteral("MARIA");
        f.canal = QStringLiteral("TELEFONE");
        TServicoFichaAtendimento::AdicionarItem(f, {9001, QStringLiteral("ARROZ"), decFA("10.50"), QStringLiteral("FURADO"), QString()});
        return f;
    }
};

// The checks in the order of the fields, each naming its field.
TEST_F(FichaAtendimentoTest, ChecagensNaOrdemDosCampos)
{
    struct Caso {
        const char *mensagem;
        const char *campo;
        // Spoils a single field of an otherwise valid ticket.
        std::function<void(TFichaAtendimento &)> estragar;
    };
    const Caso casos[] = {
        {"Informe o protocolo.", "protocolo", [](auto &f) { f.protocolo = QStringLiteral("0"); }},
        {"Informe o cliente.", "cliente", [](auto &f) { f.cliente = 0; }},
        {"Informe o consumidor final.", "consumidor", [](auto &f) { f.consumidor = 0; }},
        {"Informe a nota.", "nota", [](auto &f) { f.nota.clear(); }},
        {"Informe a serie da nota.", "serie", [](auto &f) { f.serie = QStringLiteral("0"); }},
        {"Informe a serie da nota.", "serie", [](auto &f) { f.serie = QStringLiteral("A"); }},
        {"Informe qual o departamento responsável.", "departamento", [](auto &f) { f.departamento = 0; }},
        {"Informe o reclamante.", "reclamante", [](auto &f) { f.reclamante = QStringLiteral("  "); }},
        {"Informe o canal de atendimento.", "canal", [](auto &f) { f.canal.clear(); }},
        {"Informe o produto.", "produto", [](auto &f) { TServicoFichaAtendimento::ExcluirItem(f, 9001); }},
    };
    // Each case begins with a new ticket, so the damage does not add up. Validar reports the
    // refusal as a value, with message and field, while Gravar throws for the same ticket. Note
    // that "0" counts as missing for protocol and series, a series must be a number, and a
    // claimant of blanks is empty.
    for (const Caso &c : casos) {
        TFichaAtendimento f = ficha();
        c.estragar(f);
        const TRecusaFicha r = TServicoFichaAtendimento::Validar(f);
        EXPECT_EQ(r.mensagem.toStdString(), c.mensagem);
        EXPECT_EQ(r.campo.toStdString(), c.campo);
        TServicoFichaAtendimento s;
        EXPECT_THROW(s.Gravar(f), Excecao);
    }
    // an earlier field wins over a later one
    TFichaAtendimento f = ficha();
    f.cliente = 0;
    f.canal.clear();
    EXPECT_EQ(TServicoFichaAtendimento::Validar(f).campo, QStringLiteral("cliente"));
    // None of the refused saves may leave a row behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fa")), 0);
}

// The total follows a replaced and a deleted row; finishing closes the ticket with its date;
// a second save moves the launch date to the server's; deleting takes its products along.
TEST_F(FichaAtendimentoTest, TotalFechamentoEExclusao)
{
    TFichaAtendimento f = ficha();
    TServicoFichaAtendimento::AdicionarItem(f, {9002, QStringLiteral("FEIJAO"), decFA("5.00"), QStringLiteral("MOFADO"), QString()});
    TServicoFichaAtendimento::AdicionarItem(f, {9003, QStringLiteral("MILHO"), decFA("2.25"), QStringLiteral("QUEBRADO"), QStringLiteral("LOTE X")});
    EXPECT_EQ(f.total, decFA("17.75"));
    // Product 9001 is already in the list, so its row is replaced and not added: 17.75 - 10.50 +
    // 8.00 = 15.25, still with three items. Removing 9002 then takes off its 5.00, giving 10.25.
    TServicoFichaAtendimento::AdicionarItem(f, {9001, QStringLiteral("ARROZ"), decFA("8.00"), QStringLiteral("FURADO"), QString()});
    EXPECT_EQ(f.total, decFA("15.25"));
    EXPECT_EQ(f.itens.size(), 3u);
    TServicoFichaAtendimento::ExcluirItem(f, 9002);
    EXPECT_EQ(f.total, decFA("10.25"));
    // Product 0, a null value and an empty defect are refused in turn, each with its own message.
    // The refusal must leave the ticket untouched: the save below still finds two products and a
    // total of 10.25.
    for (const auto &[item, msg] : std::vector<std::pair<TItemFichaAtendimento, const char *>>{
             {{0, {}, decFA("1"), QStringLiteral("X"), {}}, "Informe o produto"},
             {{9002, {}, Decimal(), QStringLiteral("X"), {}}, "Informe o valor do produto"},
             {{9002, {}, decFA("1"), QString(), {}}, "Informe o defeito do produto"}}) {
        try {
            TServicoFichaAtendimento::AdicionarItem(f, item);
            ADD_FAILURE() << msg;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem().toStdString(), msg);
        }
    }

    TServicoFichaAtendimento s;
    const int codigo = s.Gravar(f);
    ASSERT_GT(codigo, 0);
    // Company 900 and user 903 were never put in the ticket; the save takes them from the session.
    // concat_ws writes booleans as t and f, and it skips nulls, so a null column would shorten the
    // text and not show as an empty place.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', fasta, fafinalizado, favl, faempparcod, facadusuparcod, "
                                                        "fadtlanc = current_date, fadtfech is null, "
                                                        "(select count(*) from fai where faifacod = facod)) from fa where facod = :0"),
                                         codigo))
                  .toStdString(),
              "AA|N|10.25|900|903|t|t|2");
    // Moves the launch date far back first; without this the date would be today before and after
    // the second save, and the check below could not tell whether it was written.
    ExecutarComando(QStringLiteral("update fa set fadtlanc = date '2020-01-01' where facod = :0"), codigo);
    f.finalizado = true;
    f.fechamento = QDate(2026, 12, 14);
    // The first save put the new code into the ticket, so this one updates the same row. A second
    // row would survive the deletion by code and break the count of 0 at the end.
    s.Gravar(f);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select concat_ws('|', fasta, fafinalizado, fadtfech, fadtlanc = current_date) from fa "
                                                        "where facod = :0"),
                                         codigo))
                  .toStdString(),
              "FA|S|2026-12-14|t");
    const TFichaAtendimento lida = TServicoFichaAtendimento::Ler(codigo);
    EXPECT_EQ(lida.fechamento, QDate(2026, 12, 14));
    EXPECT_EQ(lida.itens.size(), 2u);

    s.Excluir(codigo);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fa")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from fai")), 0);
}

// The search lists the tickets of the companies the user may access, newest protocol first.
TEST_F(FichaAtendimentoTest, BuscaSoDasEmpresasDoUsuario)
{
    TServicoFichaAtendimento s;
    for (const char *p : {"9", "10"}) {
        TFichaAtendimento f = ficha();
        f.protocolo = QString::fromLatin1(p);
        s.Gravar(f);
    }
    // The save records the current company, so switching the global is what places ticket 11 in
    // company 910. It is put back before the search, which receives it as a parameter.
    EmpresaAtual = 910;
    TFichaAtendimento outra = ficha();
    outra.protocolo = QStringLiteral("11");
    s.Gravar(outra);
    EmpresaAtual = 900;
    auto q = AbrirConsulta(SqlBuscaFichaAtendimento(), {QStringLiteral("%"), ParceiroUsuarioLogado, EmpresaAtual});
    QStringList r;
    for (q->primeiro(); !q->eof(); q->proximo()) r << q->texto(QStringLiteral("protocolo")).trimmed();
    // Ticket 11 is missing because user 903 has no access to company 910 yet. The expected order
    // has 9 before 10, which a numeric descending sort would not give.
    EXPECT_EQ(r.join(QLatin1Char(',')).toStdString(), "9,10");
    // Granting access to 910 is the only change between the two searches, so the third row can
    // come from nothing else.
    ExecutarComando(QStringLiteral("insert into emp (empparcod) values (910) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into usuemp (usuempfunparcod, usuempempparcod) values (903, 910) on conflict do nothing"));
    q = AbrirConsulta(SqlBuscaFichaAtendimento(), {QStringLiteral("%"), ParceiroUsuarioLogado, EmpresaAtual});
    EXPECT_EQ(q->quantidadeLinhas(), 3);
}

// The window: a new ticket typed and saved, "Finalizado" ticked takes the server's date and
// locks the box, the save closes it, "&Imprimir" asks for the ticket's report.
TEST_F(FichaAtendimentoTest, JanelaGravaFinalizaEImprime)
{
    QList<QPair<QString, QList<QPair<QString, QString>>>> pedidos;
    // Replaces the report display with one that only records the name and parameters. The lambda
    // holds a reference to the local list, so it has to be removed before this function ends.
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) { pedidos.append({r.Relatorio(), r.Parametros()}); });
    auto *j = new TFormFichaAtendimento;
    j->show();
    EXPECT_FALSE(j->tbGravar->isEnabled());
    j->tbNovo->click();
    ASSERT_TRUE(j->Editando());
    j->EditProtocolo->setText(QStringLiteral("321"));
    j->EditCli->setText(QStringLiteral("901"));
    j->EditCF->setText(QStringLiteral("902"));
    j->EditNF->setText(QStringLiteral("77"));
    j->EditSerie->setText(QStringLiteral("0"));
    j->EditDepe->setText(QStringLiteral("7"));
    j->EditReclamante->setText(QStringLiteral("JOSE"));
    j->EditCanal->setText(QStringLiteral("LOJA"));
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    // A refused save returns false and leaves the window in editing with the typed fields intact:
    // only the series is corrected before going on.
    EXPECT_FALSE(j->Gravar());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe a serie da nota.")));
    j->EditSerie->setText(QStringLiteral("1"));
    j->EditPro->setText(QStringLiteral("9001"));
    j->EditVl->setText(QStringLiteral("12,30"));
    j->EditDefeito->setText(QStringLiteral("RASGADO"));
    j->MemoObs->setFocus();
    // Enter in the memo is what moves the typed product into the list; until then the ticket has
    // no item.
    QTest::keyClick(j->MemoObs, Qt::Key_Return);
    EXPECT_EQ(j->QuantidadeItens(), 1);
    EXPECT_EQ(j->EditTotal->text(), QStringLiteral("12,30"));
    // Click, not setChecked, so that the window's own handling of the tick runs: it locks the box
    // and opens the closing date for change.
    j->CheckFinalizado->click();
    EXPECT_FALSE(j->CheckFinalizado->isEnabled());
    EXPECT_TRUE(j->DtFechamento->isEnabled());
    ASSERT_TRUE(j->Gravar()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    const int codigo = j->Ficha().codigo;
    // Here || turns the boolean into the word true, unlike the t that concat_ws gives.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select fasta || '|' || (fadtfech = current_date) from fa where facod = :0"), codigo)),
              QStringLiteral("FA|true"));
    // After the save the finished ticket stays ticked and locked, so it cannot be reopened from
    // this box.
    EXPECT_FALSE(j->CheckFinalizado->isEnabled());
    EXPECT_TRUE(j->CheckFinalizado->isChecked());
    j->tbImprimir->click();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].first, QStringLiteral("zb_ficha_atendimento"));
    EXPECT_TRUE(pedidos[0].second.contains(qMakePair(QStringLiteral("P_FACOD"), QString::number(codigo))));
    DefinirExibidorRelatorio({});
    j->close();
}

// The item panel over the grid: a product typed again replaces its row (the total changes by the
// difference), the double click deletes the second of three (after "Tem certeza ...") or loads a
// row for change; empty fields are refused in the ticket's words; the save writes the list.
TEST_F(FichaAtendimentoTest, PainelDeItensSubstituiExcluiEAltera)
{
    auto *j = new TFormFichaAtendimento;
    j->show();
    j->tbNovo->click();
    // Types one item and ends with Enter in the memo. The note is derived from the code, such as
    // "OBS 9001", so that a note stored with the wrong product shows up.
    auto item = [&](const char *pro, const char *vl, const char *defeito) {
        j->EditPro->setText(QString::fromLatin1(pro));
        j->EditVl->setText(QString::fromLatin1(vl));
        j->EditDefeito->setText(QString::fromLatin1(defeito));
        j->MemoObs->setPlainText(QStringLiteral("OBS ") + QString::fromLatin1(pro));
        j->MemoObs->setFocus();
        QTest::keyClick(j->MemoObs, Qt::Key_Return);
    };
    struct Recusa {
        const char *pro, *vl, *defeito, *mensagem;
    };
    // One field is left empty at a time. The answer is queued before the item is typed, because
    // the message appears during the Enter key.
    for (const Recusa &r : {Recusa{"", "1,00", "X", "Informe o produto"}, Recusa{"9001", "", "X", "Informe o valor do produto"},
                            Recusa{"9001", "1,00", "", "Informe o defeito do produto"}}) {
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        item(r.pro, r.vl, r.defeito);
        EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QString::fromUtf8(r.mensagem))) << r.mensagem;
        EXPECT_EQ(j->QuantidadeItens(), 0);
    }
    item("9001", "10,00", "FURADO");
    item("9002", "5,50", "MOFADO");
    item("9003", "2,25", "QUEBRADO");
    EXPECT_EQ(j->QuantidadeItens(), 3);
    EXPECT_EQ(j->EditTotal->text(), QStringLiteral("17,75"));
    EXPECT_EQ(j->EditPro->text(), QString()) << "product, defect and memo emptied";
    EXPECT_EQ(j->MemoObs->toPlainText(), QString());
    EXPECT_EQ(j->LabelProDes->text(), QString());
    EXPECT_EQ(j->EditVl->text(), QStringLiteral("2,25")) << "the value stays";
    // The total changes by the difference, 17,75 - 10,00 + 8,00 = 15,75, and the row count stays
    // at 3.
    item("9001", "8,00", "RASGADO");
    EXPECT_EQ(j->QuantidadeItens(), 3);
    EXPECT_EQ(j->EditTotal->text(), QStringLiteral("15,75"));

    // the second of three deleted by the double click
    const int antes = RespondedorDialogos::instancia().textos().size();
    RespondedorDialogos::instancia().responder(QStringLiteral("Excluir"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // The signal is emitted directly, which avoids depending on where the row is drawn. Row 1 must
    // still be 9002 after 9001 was replaced: 15,75 - 5,50 = 10,25, whereas removing 9003 would
    // leave 13,50.
    emit j->GridItens->doubleClicked(j->GridItens->model()->index(1, 0));
    ASSERT_EQ(RespondedorDialogos::instancia().textos().size(), antes + 2);
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().at(antes).endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(j->QuantidadeItens(), 2);
    EXPECT_EQ(j->EditTotal->text(), QStringLiteral("10,25"));
    EXPECT_EQ(j->EditPro->text(), QString());

    // "Alterar" fills the entry with the row, Enter in the memo replaces it
    RespondedorDialogos::instancia().responder(QStringLiteral("Alterar"));
    // With 9002 gone, row 1 is now 9003. Loading it for change asks a single question and leaves
    // the list as it is until Enter replaces the row: 10,25 - 2,25 + 3,00 = 11,00.
    emit j->GridItens->doubleClicked(j->GridItens->model()->index(1, 0));
    EXPECT_EQ(j->EditPro->text(), QStringLiteral("9003"));
    EXPECT_EQ(j->LabelProDes->text(), QStringLiteral("MILHO"));
    EXPECT_EQ(j->EditVl->text(), QStringLiteral("2,25"));
    EXPECT_EQ(j->EditDefeito->text(), QStringLiteral("QUEBRADO"));
    EXPECT_EQ(j->MemoObs->toPlainText(), QStringLiteral("OBS 9003"));
    j->EditVl->setText(QStringLiteral("3,00"));
    j->MemoObs->setFocus();
    QTest::keyClick(j->MemoObs, Qt::Key_Return);
    EXPECT_EQ(j->EditTotal->text(), QStringLiteral("11,00"));

    // The header is filled in only now: items can be entered first, since the header fields are
    // checked at the save.
    j->EditProtocolo->setText(QStringLiteral("500"));
    j->EditCli->setText(QStringLiteral("901"));
    j->EditCF->setText(QStringLiteral("902"));
    j->EditNF->setText(QStringLiteral("77"));
    j->EditSerie->setText(QStringLiteral("1"));
    j->EditDepe->setText(QStringLiteral("7"));
    j->EditReclamante->setText(QStringLiteral("JOSE"));
    j->EditCanal->setText(QStringLiteral("LOJA"));
    ASSERT_TRUE(j->Gravar()) << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    // Joins the stored products into one text, ordered by code so that the result does not depend
    // on the order of the rows. max is there because favl is the same on each joined row and needs
    // an aggregate beside string_agg.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(faiprocod || '=' || faiprovl || '/' || faidefeito || '/' || faiobs, ',' "
                                                        "order by faiprocod) || '|' || max(favl) from fai join fa on facod = faifacod "
                                                        "where faifacod = :0"),
                                         j->Ficha().codigo))
                  .toStdString(),
              "9001=8.00/RASGADO/OBS 9001,9003=3.00/QUEBRADO/OBS 9003|11.00");
    EXPECT_EQ(j->QuantidadeItens(), 2) << "the stored list shown again";
    // the double click asks nothing outside editing
    const int depois = RespondedorDialogos::instancia().textos().size();
    // The save ended the editing, so the double click must do nothing. No answer is queued; an
    // unchanged number of texts proves that no question came up.
    emit j->GridItens->doubleClicked(j->GridItens->model()->index(0, 0));
    EXPECT_EQ(RespondedorDialogos::instancia().textos().size(), depois);
    j->close();
}

} // namespace
