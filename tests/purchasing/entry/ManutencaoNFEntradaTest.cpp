// The maintenance of an entered invoice: the key against number and series, the totals
// rebuilt from the items and checked against the header, the credit flag, the party in the
// register of its role, the distance between issue and exit, and the save of header, items,
// notes and key in one transaction.
#include "EntradaTeste.h"

#include "framework/core/Excecao.h"
#include "framework/documents/ChaveNFe.h"
#include "purchasing/entry/LancamentoEntrada.h"
#include "purchasing/entry/FormManNFEnt.h"
#include "purchasing/entry/ManutencaoNFEntrada.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// a key of the supplier's invoice: state 35, CNPJ, model 55, series and number as given
QString ManChave(int serie, int numero, bool digitoCerto = true)
{
    // The fixed part is 22 digits, then series padded to 3, number padded to 9 and 9 fixed digits,
    // 43 in all; the check digit makes 44. Series 1 and number 123 become 001 and 000000123.
    const QString base = QStringLiteral("3526121122233300018155") + QStringLiteral("%1").arg(serie, 3, 10, QLatin1Char('0')) +
                         QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) + QStringLiteral("112345678");
    const int dv = DigitoChaveNFe(base).toInt();
    // The modulo keeps the wrong digit to one character: a right digit of 9 gives 0, so the key is
    // still 44 digits long and fails on the digit alone.
    return base + QString::number(digitoCerto ? dv : (dv + 1) % 10);
}

// Trimming lets the tests compare a column with exact text even when the value comes back padded
// with blanks.
QString ManTexto(const QString &sql, const QVariant &a = QVariant()) { return ValorTexto(SelecionarValor(sql, a)).trimmed(); }

} // namespace

// Each test starts from invoice 98501, already loaded in m and consistent as inserted, so a
// refusal comes from what the test itself changed.
class ManutencaoNFEntradaTest : public EntradaTeste {
public:
    void SetUp() override
    {
        // The base fixture runs first: Empresa is read below, and the invoice refers to a party,
        // an operation and products that are not inserted here.
        EntradaTeste::SetUp();
        // Header and items agree: 100 + 50 = 150 for products and ICMS base, 18 + 4.5 = 22.5 for
        // ICMS. Issue two days ago and exit yesterday stay clear of the date questions. Change one
        // figure here and the totals expected by the tests must follow.
        for (const char *sql : {
                 "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfmodelo, nfdtemi, nfdtsai, nfcadhorario, "
                 "nfvlpro, nfvl, nfbcicms, nfvlicms, nfbcicmsst, nfvlicmsst, nfvlfrete, nfvlseguro, nfvldesc, nfvlipi, nfvlisento, nfobs) values "
                 "(98501, 9830, 9831, 123, '1', 98316, 'SA', 'T', '55', current_date - 2, current_date - 1, current_date, 150, 150, 150, 22.5, 0, 0, 0, "
                 "0, 0, 0, 0, 'NOTA ANTIGA')",
                 "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfiuvemult, nfivl, "
                 "nfibcicms, nfialiqicms, nfivlicms, nfiaprovcredicms, nficfopcod, nficstcod) values "
                 "(98501, 9830, 9831, 123, '1', 1, 98301, 98301, 10, 6, 100, 100, 18, 18, 'S', 1102, '000'), "
                 "(98501, 9830, 9831, 123, '1', 2, 98302, 98302, 5, 1, 50, 50, 9, 4.5, 'N', 1102, '000')"})
            ExecutarComando(QString::fromUtf8(sql));
        m.Empresa = Empresa;
        m.Funcionario = 9834;
        // A fatal failure in SetUp makes the framework skip the test body, so no test goes on with
        // an empty invoice.
        ASSERT_TRUE(m.Carregar(98501));
    }
    // Turns the outcome of a save into text: the message of the refusal, or an empty string when
    // Gravar went through. An exception of another type is not caught and fails the test.
    QString Recusa()
    {
        try {
            m.Gravar();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }
    // Edits stay in this object after a refused save; a test that wants the stored values back
    // calls Carregar again.
    TManutencaoNFEntrada m;
};

TEST_F(ManutencaoNFEntradaTest, ChaveConferidaComNumeroESerie)
{
    EXPECT_EQ(m.Modelo, QStringLiteral("55 - NFe"));
    EXPECT_EQ(m.Itens.size(), 2u);
    const struct {
        const char *nome;
        QString chave, serie;
        QString mensagem;   // the beginning; empty: saved
    } casos[] = {
        {"digito errado", ManChave(1, 123, false), QStringLiteral("1"), QStringLiteral("Chave Inválida.")},
        {"outro numero", ManChave(1, 124), QStringLiteral("1"),
         QStringLiteral("Número de Nota na chave diferente do número de nota informado.\r\nNúmero da Nota na chave  :124\r\nNúmero da Nota informado :123")},
        {"serie 01", ManChave(1, 123), QStringLiteral("01"), QStringLiteral("Série da Nota na chave diferente da série informada.\r\nSérie na chave  :1\r\n")},
        {"serie 1", ManChave(1, 123), QStringLiteral("1"), QString()},
    };
    // The three refused cases come before the one that saves, so the key found in the table
    // afterwards can only come from the last case.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The series is changed in the table and not in m, so the reload has to follow; it also
        // drops what the previous case left behind. Series "01" is refused against a key holding
        // 1, so the two are not compared as numbers.
        ExecutarComando(QStringLiteral("update nf set nfserie = :0 where nfcod = 98501"), c.serie);
        ASSERT_TRUE(m.Carregar(98501));
        m.Chave = c.chave;
        const QString r = Recusa();
        if (c.mensagem.isEmpty()) EXPECT_TRUE(r.isEmpty()) << r.toStdString();
        else EXPECT_TRUE(r.startsWith(c.mensagem)) << r.toStdString();
    }
    // the valid key is stored: the invoice had no NF-e row, it has one now
    EXPECT_EQ(ManTexto(QStringLiteral("select nfechave from nfe where nfenfcod = 98501")), ManChave(1, 123));
    // a "G" operation or model "01" skips the key checks
    ASSERT_TRUE(m.Carregar(98501));
    // The key "123" could not pass the checks above, so a successful save shows they were skipped.
    // Only the code before the dash is stored as the model.
    m.Modelo = QStringLiteral("01 - Formulário");
    m.Chave = QStringLiteral("123");
    EXPECT_EQ(Recusa(), QString());
    EXPECT_EQ(ManTexto(QStringLiteral("select nfmodelo from nf where nfcod = 98501")), QStringLiteral("01"));
}

TEST_F(ManutencaoNFEntradaTest, TotaisRefeitosDosItensEConferidos)
{
    m.Observacao = QStringLiteral("NOTA CORRIGIDA");
    // an item's value changes the products' and the invoice's totals
    ASSERT_EQ(m.DefinirItem(1, QStringLiteral("nfivl"), QStringLiteral("60,00")), QString());
    ASSERT_EQ(m.DefinirItem(1, QStringLiteral("nfibcicms"), QStringLiteral("60,00")), QString());
    // The ICMS base is compared with the items, not rebuilt, so the test has to raise it to 100 +
    // 60 = 160 itself. The products' and invoice totals are left alone and still reach 160 in the
    // save.
    m.Cabecalho[QStringLiteral("nfbcicms")] = QVariant::fromValue(Decimal(160));
    EXPECT_EQ(Recusa(), QString());
    EXPECT_EQ(ManTexto(QStringLiteral("select cast(nfvlpro as numeric(15,2)) || '/' || cast(nfvl as numeric(15,2)) || '/' || nfobs from nf where nfcod = 98501")),
              QStringLiteral("160.00/160.00/NOTA CORRIGIDA"));
    // Item index 1 is the row with nfiseq 2: the index counts from 0, the sequence from 1.
    EXPECT_EQ(ManTexto(QStringLiteral("select cast(nfivl as numeric(15,2)) || '' from nfi where nfinfcod = 98501 and nfiseq = 2")), QStringLiteral("60.00"));
    // an item's ICMS changed alone: the header's ICMS no longer adds up
    ASSERT_TRUE(m.Carregar(98501));
    // The items now add up to 20.00 + 4.50 = 24.50 against 22.50 in the header.
    ASSERT_EQ(m.DefinirItem(0, QStringLiteral("nfivlicms"), QStringLiteral("20,00")), QString());
    const QString r = Recusa();
    EXPECT_TRUE(r.startsWith(QStringLiteral("Campo :Vl. ICMS. Valor do cabeçalho difere do somatório dos ítens.\r\nVl. Cab. :22,50\r\nVl. Itens:24,50")))
        << r.toStdString();
    // The refused save left the item's row at its old 18.00.
    EXPECT_EQ(ManTexto(QStringLiteral("select cast(nfivlicms as numeric(15,2)) || '' from nfi where nfinfcod = 98501 and nfiseq = 1")), QStringLiteral("18.00"));
}

TEST_F(ManutencaoNFEntradaTest, FlagDeCreditoParceiroEDatas)
{
    // The flag is case-sensitive, and a refused value leaves the item as it was.
    EXPECT_EQ(m.DefinirItem(0, QStringLiteral("nfiaprovcredicms"), QStringLiteral("s")), QStringLiteral("Valor inválido para o campo. Informe \"S\" ou \"N\"!"));
    EXPECT_EQ(m.Itens[0].valores.value(QStringLiteral("nfiaprovcredicms")).toString(), QStringLiteral("S"));
    EXPECT_EQ(m.DefinirItem(0, QStringLiteral("nfiaprovcredicms"), QStringLiteral("N")), QString());
    EXPECT_FALSE(m.DefinirItem(0, QStringLiteral("nfiqtde"), QStringLiteral("3")).isEmpty());
    // the supplier is checked against suppliers, not customers
    m.Cabecalho[QStringLiteral("nfparcod")] = Cliente;
    EXPECT_EQ(Recusa(), QStringLiteral("Fornecedor não cadastrado: 9833"));
    m.Cabecalho[QStringLiteral("nfparcod")] = Fornecedor;
    // exit 8 days after issue asks the 7-day question; 11 days the 10-day one; No saves nothing
    QStringList perguntas;
    // Answering false stands for No, and the list keeps the questions in the order asked. The
    // supplier is put back first, since a wrong party would end the save with its own message.
    m.Perguntar = [&perguntas](const QString &t) {
        perguntas << t;
        return false;
    };
    m.Cabecalho[QStringLiteral("nfdtemi")] = QDate::currentDate().addDays(-9);
    m.Cabecalho[QStringLiteral("nfdtsai")] = QDate::currentDate().addDays(-1);
    EXPECT_EQ(Recusa(), QStringLiteral("Operation aborted"));
    m.Cabecalho[QStringLiteral("nfdtemi")] = QDate::currentDate().addDays(-12);
    EXPECT_EQ(Recusa(), QStringLiteral("Operation aborted"));
    // Two questions for two saves: at 11 days the 10-day question replaces the 7-day one instead
    // of following it.
    ASSERT_EQ(perguntas.size(), 2);
    EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("A data de saída pode estar errada. Ela supera em 7(sete) dias")));
    EXPECT_TRUE(perguntas[1].startsWith(QStringLiteral("A data de saída não pode exceder em mais de 10(dez) dias")));
    // Exit tomorrow is also 13 days after issue, yet the message is not that of a No, so the
    // future date is refused before the distance is asked about.
    m.Cabecalho[QStringLiteral("nfdtsai")] = QDate::currentDate().addDays(1);
    EXPECT_EQ(Recusa(), QStringLiteral("A data de saída não pode ser posterior à data atual."));
    // The flag was set to "N" in memory above; the table still has "S" because none of the saves
    // succeeded.
    EXPECT_EQ(ManTexto(QStringLiteral("select nfiaprovcredicms from nfi where nfinfcod = 98501 and nfiseq = 1")), QStringLiteral("S"));
}

TEST_F(ManutencaoNFEntradaTest, JanelaCorrigeItensChaveECabecalho)
{
    auto &r = RespondedorDialogos::instancia();
    // The responder is shared between tests, so leftovers are cleared before the counts at the end
    // can mean anything.
    r.limpar();
    UsuarioLogado = QStringLiteral("entrada98");
    ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('entrada98', '', 9834) on conflict do nothing"));
    // The rights are given under the same menu key that the window receives below, and before it
    // is shown.
    DarDireitos(UsuarioLogado, QStringLiteral("formmannf"), false, true, false);
    auto *f = new TFormManNFEnt;
    f->definirChaveMenu(QStringLiteral("formmannf"));
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Manutenção de Notas de Entrada"));
    EXPECT_FALSE(f->tbAlterar->isEnabled());
    f->CarregarNota(98501);
    EXPECT_EQ(f->Campos.value(QStringLiteral("nfnum"))->text(), QStringLiteral("123"));
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("FORNECEDOR ENTRADA LTDA"));
    EXPECT_EQ(f->lbVLICMS->text(), QStringLiteral("22,50"));
    // Pins the column order, as the edits below address cells by number: 8 is the credit flag, 10
    // the CFOP, 15 the ICMS value.
    EXPECT_EQ(f->DBGridNFI->horizontalHeaderItem(10)->text(), QStringLiteral("CFOP"));
    f->tbAlterar->click();
    ASSERT_TRUE(f->Editando());
    EXPECT_TRUE(f->Campos.value(QStringLiteral("nfnum"))->isReadOnly());
    EXPECT_FALSE(f->Campos.value(QStringLiteral("nfvlicms"))->isReadOnly());
    // a value edit takes the keys of a value only
    {
        QLineEdit *peso = f->Campos.value(QStringLiteral("nfpesoliq"));
        peso->clear();
        peso->setFocus();
        QTest::keyClicks(peso, QStringLiteral("1a2,5x"));
        EXPECT_EQ(peso->text(), QStringLiteral("12,5"));
    }
    // the credit flag takes "S" or "N" only
    r.responder(QStringLiteral("OK"));
    // The message opens inside setText, so its answer has to be queued beforehand.
    f->DBGridNFI->item(0, 8)->setText(QStringLiteral("x"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Valor inválido para o campo. Informe \"S\" ou \"N\"!")));
    EXPECT_EQ(f->DBGridNFI->item(0, 8)->text(), QStringLiteral("S"));
    // an unknown CFOP opens the list of the supplier's origin; given up, the old one stays
    r.responderCom([](QWidget *d) { QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection); });
    // The list also opens inside this call. Its rejection is a queued call, delivered once the
    // list is processing events.
    f->DBGridNFI->item(0, 10)->setText(QStringLiteral("9999"));
    EXPECT_EQ(f->DBGridNFI->item(0, 10)->text(), QStringLiteral("1102"));
    // a wrong key is refused with the field's message
    f->DBEditChave->setText(ManChave(1, 123, false));
    r.responder(QStringLiteral("OK"));
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Chave Inválida.")));
    EXPECT_TRUE(f->Editando());
    // an item's ICMS with the header's: saved, the totals shown again
    f->DBEditChave->setText(ManChave(1, 123));
    // The label follows the items at once, 20.00 + 4.50 = 24.50, but the header field does not;
    // without the next edit the save would be refused for the difference.
    f->DBGridNFI->item(0, 15)->setText(QStringLiteral("20,00"));
    EXPECT_EQ(f->lbVLICMS->text(), QStringLiteral("24,50"));
    f->Campos.value(QStringLiteral("nfvlicms"))->setText(QStringLiteral("24,50"));
    f->tbGravar->click();
    EXPECT_FALSE(f->Editando());
    EXPECT_EQ(ManTexto(QStringLiteral("select cast(nfvlicms as numeric(15,2)) || '/' || (select nfechave from nfe where nfenfcod = 98501) from nf where nfcod = 98501")),
              QStringLiteral("24.50/") + ManChave(1, 123));
    // No dialog appeared without a prepared answer, and no prepared answer was left unused.
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(r.pendentes(), 0);
    f->close();
}
