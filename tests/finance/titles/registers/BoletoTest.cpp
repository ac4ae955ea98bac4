// Bank-slip configurations: the occurrence editor's rules in their order ("S" in "Baixa Doc?"
// forcing "BA"), a pair typed again updating its row, the occurrences shared by the bank's
// configurations and given the new configuration's bank, the configuration and occurrences
// saved together (a failed save keeps both as typed), and the two peer passwords masked,
// out of searches and listings, and read only by the bank and mail clients.
#include "finance/titles/registers/RegistroFinanceiroTeste.h"

#include "finance/titles/registers/FormBoleto.h"
#include "finance/titles/registers/OcorrenciasBoleto.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace {

// Drives the bank-slip window against the test database, starting from two configurations, 45801
// and 45802, that share bank 4501 and its one occurrence. The window tests type in the occurrence
// editor, leave rows pending in the grid, save with tbGravar and then compare the window's state
// with counts read from the tables. The editor's rules are also tested alone, with no window.
// Answers to message boxes are queued in resp before the action that opens the box, so that order
// has to be kept when a test is changed.
class BoletoTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // Carteira 45901 is the code the seeded occurrence stores in bo_carttalvik and the tests
        // type in EditBaseCartCod. "on conflict do nothing" keeps a row that is already there as
        // it is, so SetUp does not put changed values back.
        ExecutarComando(QStringLiteral("insert into carteiras (cartcod, cartdes) values (45901, 'CARTEIRA TESTE') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into boleto (bolcod, boldes, bolcodban) values (45801, 'CONFIG A', 4501), (45802, 'CONFIG B', 4501) "
                                       "on conflict do nothing"));
        // The row is tied to the bank and carries no configuration code, which is why both
        // configurations are expected to list it.
        ExecutarComando(QStringLiteral("insert into boleto_ocorrencia (bo_ban_codigo, bo_ocorrencia, bo_carteira, bo_descricao, bo_carttalvik, "
                                       "bo_baixa, bo_sta, bo_lanc_caixa) values (4501, '06', '17', 'LIQUIDACAO', 45901, 'S', 'BA', 'S') "
                                       "on conflict do nothing"));
    }

    // Overwrites all seven fields, empty strings included, so nothing of an earlier entry is left.
    // setText moves no focus, so whatever depends on leaving a field has to be triggered
    // separately.
    static void Editor(TFormBoleto *j, const char *oc, const char *cart, const char *des, const char *carteira, const char *baixa,
                       const char *sta, const char *caixa)
    {
        const std::pair<QLineEdit *, const char *> campos[] = {{j->EditOcorr, oc},       {j->EditCart, cart}, {j->EditDesc, des},
                                                               {j->EditBaseCartCod, carteira}, {j->EditBaixa, baixa}, {j->EditSta, sta},
                                                               {j->EditLanCx, caixa}};
        // fromLatin1 turns each byte into one character, so the arguments have to be plain ASCII.
        for (const auto &[e, t] : campos) e->setText(QString::fromLatin1(t));
    }
    // Return in the last field is what submits the editor. The focus is moved there first, so the
    // field typed before it is left as it would be by a user.
    static void Lancar(TFormBoleto *j)
    {
        j->EditLanCx->setFocus();
        QTest::keyClick(j->EditLanCx, Qt::Key_Return);
    }
    // Without oc it counts every occurrence of the bank. With oc it filters by the occurrence code
    // only, not by the carteira, so two pairs with the same code would both count.
    static int Ocorrencias(int banco, const char *oc = nullptr)
    {
        if (!oc) return Contar(QStringLiteral("select count(*) from boleto_ocorrencia where bo_ban_codigo = :0"), banco);
        return Contar(QStringLiteral("select count(*) from boleto_ocorrencia where bo_ban_codigo = :0 and bo_ocorrencia = :1"),
                      QVariantList{banco, QString::fromLatin1(oc)});
    }
};

// Calls Validar directly and checks three results: the message, the field to be corrected and the
// status that Validar may rewrite in the object passed to it.
TEST_F(BoletoTest, RegrasDoEditorDeOcorrencias)
{
    struct Caso {
        const char *oc, *cart, *des, *carteira, *baixa, *sta, *caixa;
        const char *recusa;   // "" = accepted
        // Compared only for refused rows; in the accepted ones the value is a filler.
        CampoOcorrencia campo;
        // An empty text here means the status is not compared, not that it is expected to be
        // empty.
        const char *staFinal;
    };
    // The order of the rules shows in the rows that break more than one. With Baixa "X" and no
    // status, the Baixa message comes first. With "S" and an empty Lança no caixa, the refusal
    // still leaves "BA", so the status is forced before that last check. "S" with "LA" also ends
    // as "BA", while "N" keeps "LA".
    const Caso casos[] = {
        {"", "17", "D", "1", "S", "", "S", "Informe a Ocorrencia.", CampoOcorrencia::Ocorrencia, ""},
        {"06", "", "D", "1", "S", "", "S", "Informe a Carteira da Ocorrência.", CampoOcorrencia::Carteira, ""},
        {"06", "17", "", "1", "S", "", "S", "Informe a Descrição da Ocorrência.", CampoOcorrencia::Descricao, ""},
        {"06", "17", "D", "", "S", "", "S", "Informe a Carteira interna do sistema Zorvane que será aplicada ao documento.",
         CampoOcorrencia::CarteiraSistema, ""},
        {"06", "17", "D", "1", "X", "", "S", "Informe se essa Ocorrência Baixa o documento S/N.", CampoOcorrencia::Baixa, ""},
        {"06", "17", "D", "1", "N", "", "S", "Informe o Status futuro do documento quando atingido por essa Ocorrência.", CampoOcorrencia::Sta, ""},
        {"06", "17", "D", "1", "S", "", "", "Informe se essa Ocorrência Lança no caixa S/N.", CampoOcorrencia::LancCaixa, "BA"},
        {"06", "17", "D", "1", "S", "LA", "N", "", CampoOcorrencia::Ocorrencia, "BA"},
        {"02", "17", "D", "1", "N", "LA", "N", "", CampoOcorrencia::Ocorrencia, "LA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.oc) + c.cart + c.des + c.carteira + c.baixa + c.sta + c.caixa);
        OcorrenciaBoleto o;
        o.ocorrencia = QString::fromLatin1(c.oc);
        o.carteira = QString::fromLatin1(c.cart);
        o.descricao = QString::fromLatin1(c.des);
        o.carteiraSistema = QString::fromLatin1(c.carteira);
        o.baixa = QString::fromLatin1(c.baixa);
        o.sta = QString::fromLatin1(c.sta);
        o.lancCaixa = QString::fromLatin1(c.caixa);
        const auto r = OcorrenciasBoleto::Validar(o);
        if (*c.recusa) {
            // ASSERT rather than EXPECT, because the next lines dereference r and an empty
            // optional must not be read.
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->mensagem, QString::fromUtf8(c.recusa));
            EXPECT_EQ(r->campo, c.campo);
        } else {
            EXPECT_FALSE(r.has_value());
        }
        if (*c.staFinal) {
            EXPECT_EQ(o.sta, QString::fromLatin1(c.staFinal));
        }
    }
}

// Follows one occurrence list from the editor to the pending grid and then to the table, with a
// refusal, an insert, an update and a delete. Each step builds on the rows left by the one before.
TEST_F(BoletoTest, OcorrenciasDoBancoGravadasComAConfiguracao)
{
    QPointer<TFormBoleto> j = abrir<TFormBoleto>();
    MostrarCadastro(j, 45801);
    ASSERT_EQ(j->DBGridBolCorr->rowCount(), 1);
    EXPECT_FALSE(j->GBBolOcorr->isEnabled()) << "occurrences are typed only while editing";

    Clicar(j, "tbAlterar");
    ASSERT_TRUE(j->GBBolOcorr->isEnabled());
    // a refusal keeps the editor as typed, focused on its field
    Editor(j, "07", "17", "LIQUIDACAO CARTORIO", "45901", "S", "", "");
    // The answer is queued before Lancar, which is what opens the message.
    resp.responder(QStringLiteral("OK"));
    Lancar(j);
    // section with -1 takes the text after the last line break, so any heading above the message
    // is ignored.
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Informe se essa Ocorrência Lança no caixa S/N."));
    EXPECT_EQ(j->EditOcorr->text(), QStringLiteral("07"));
    // The status was typed empty, so the forced value is written back to the editor even though
    // the entry was refused.
    EXPECT_EQ(j->EditSta->text(), QStringLiteral("BA")) << "\"S\" in \"Baixa Doc?\" forces \"BA\"";
    // a new pair
    j->EditLanCx->setText(QStringLiteral("N"));
    // Only the missing field was filled in; the rest is still there from the refused attempt.
    Lancar(j);
    EXPECT_EQ(j->DBGridBolCorr->rowCount(), 2);
    EXPECT_TRUE(j->EditOcorr->text().isEmpty()) << "the editor is cleared";
    EXPECT_EQ(Ocorrencias(4501, "07"), 0) << "kept pending until the configuration is saved";

    // an existing pair: "Alterar" brings its values, and saving it updates the row
    j->EditOcorr->setText(QStringLiteral("06"));
    j->EditCart->setText(QStringLiteral("17"));
    resp.responder(QStringLiteral("Alterar"));
    Reativar(j);
    // Moving the focus from the second half of the pair to the description opens the question.
    // Setting the texts alone leaves the focus where it was.
    j->EditCart->setFocus();
    j->EditDesc->setFocus();
    EXPECT_EQ(resp.ultimoTexto().section(u'\n', -1), QStringLiteral("Registro já existente. O que deseja fazer?"));
    // These values were not typed here: they come from the seeded row, which shows that "Alterar"
    // loaded it.
    EXPECT_EQ(j->EditDesc->text(), QStringLiteral("LIQUIDACAO"));
    EXPECT_EQ(j->EditBaseCartCod->text(), QStringLiteral("45901"));
    j->EditDesc->setText(QStringLiteral("LIQUIDACAO NORMAL"));
    // With "S" kept here, the "LA" typed next would be forced back to "BA".
    j->EditBaixa->setText(QStringLiteral("N"));
    j->EditSta->setText(QStringLiteral("LA"));
    Lancar(j);
    EXPECT_EQ(j->DBGridBolCorr->rowCount(), 2) << "not doubled";

    Clicar(j, "tbGravar");
    // Back in Consulta means the save went through. If it did not, the last message is printed and
    // the test stops, as the counts below would mean nothing.
    ASSERT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Ocorrencias(4501), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from boleto_ocorrencia where bo_ban_codigo = 4501 and bo_ocorrencia = '07' "
                                    "and bo_sta = 'BA' and bo_baixa = 'S' and bo_lanc_caixa = 'N' and bo_carttalvik = 45901")),
              1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from boleto_ocorrencia where bo_ban_codigo = 4501 and bo_ocorrencia = '06' "
                                    "and bo_descricao = 'LIQUIDACAO NORMAL' and bo_baixa = 'N' and bo_sta = 'LA'")),
              1);

    // the other configuration of the bank shows the same list
    MostrarCadastro(j, 45802);
    // 45802 was not edited, yet it shows both rows because the list is read by bank.
    ASSERT_EQ(j->DBGridBolCorr->rowCount(), 2);
    // Column 4 shows the description found for carteira 45901, not its code. Both rows use that
    // carteira, so the check does not depend on their order.
    EXPECT_EQ(j->DBGridBolCorr->item(1, 4)->text(), QStringLiteral("CARTEIRA TESTE"));

    // "Excluir" in the question removes the row when the configuration is saved
    Clicar(j, "tbAlterar");
    j->EditOcorr->setText(QStringLiteral("07"));
    j->EditCart->setText(QStringLiteral("17"));
    // Two answers are needed: the choice in the question and then the confirmation of the delete.
    resp.responder(QStringLiteral("Excluir"));
    resp.responder(QStringLiteral("Sim"));
    Reativar(j);
    j->EditCart->setFocus();
    j->EditDesc->setFocus();
    EXPECT_EQ(j->DBGridBolCorr->rowCount(), 1);
    Clicar(j, "tbGravar");
    // Only the pair "06"/"17" is left of the two.
    EXPECT_EQ(Ocorrencias(4501), 1);
    j->close();
}

// Saves a new configuration three ways: with an occurrence the database refuses, again once the
// refusal is lifted, and without a bank.
TEST_F(BoletoTest, NovaConfiguracaoDaAsOcorrenciasSeuBancoEFalhaGuardaTudo)
{
    // a failure of the occurrences' write, after the configuration's own row
    ExecutarComando(QStringLiteral("create or replace function f_teste_recusa_ocorrencia() returns trigger language plpgsql as $$ "
                                   "begin if new.bo_descricao = 'RECUSADA' then raise exception 'ocorrencia recusada'; end if; return new; end $$"));
    // The trigger raises only for the description 'RECUSADA', so the 'ENTRADA' row passes and the
    // failure comes from one row of the list.
    ExecutarComando(QStringLiteral("create trigger teste_recusa_ocorrencia before insert or update on boleto_ocorrencia "
                                   "for each row execute function f_teste_recusa_ocorrencia()"));
    QPointer<TFormBoleto> j = abrir<TFormBoleto>();
    MostrarCadastro(j, 45801);
    // The window was showing 45801 with its occurrence, so an empty grid afterwards proves the
    // list was cleared.
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->DBGridBolCorr->rowCount(), 0) << "a new configuration starts with no occurrence";
    DigitarNoCadastro(j, "DBEditDes", QStringLiteral("CONFIG NOVA"));
    // The editor has no bank field. The pending rows take this bank when saved, and using 4502
    // keeps them apart from the seeded rows of 4501.
    j->QueryCadastro.campo(QStringLiteral("bolcodban")).definirValor(4502);
    Editor(j, "02", "09", "ENTRADA", "45901", "N", "LA", "N");
    Lancar(j);
    Editor(j, "03", "09", "RECUSADA", "45901", "N", "LA", "N");
    Lancar(j);
    // The editor accepts both rows; only the database objects to the second.
    ASSERT_EQ(j->DBGridBolCorr->rowCount(), 2);

    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("ocorrencia recusada"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao) << "the configuration stays as typed";
    EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("boldes")).texto(), QStringLiteral("CONFIG NOVA"));
    EXPECT_EQ(j->DBGridBolCorr->rowCount(), 2) << "and so do its occurrences";
    // No configuration row and no occurrence remain, so a failure in the list also undoes the
    // configuration written before it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from boleto where boldes = 'CONFIG NOVA'")), 0);
    EXPECT_EQ(Ocorrencias(4502), 0);

    ExecutarComando(QStringLiteral("drop trigger teste_recusa_ocorrencia on boleto_ocorrencia"));
    // Nothing is typed again: this save works from what the failed one kept.
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from boleto where boldes = 'CONFIG NOVA' and bolcodban = 4502")), 1);
    EXPECT_EQ(Ocorrencias(4502), 2);
    // The seeded bank still has its single row, so the new configuration neither moved nor added
    // occurrences there.
    EXPECT_EQ(Ocorrencias(4501), 1);

    // occurrences need the configuration's bank
    Clicar(j, "tbNovo");
    DigitarNoCadastro(j, "DBEditDes", QStringLiteral("CONFIG SEM BANCO"));
    Editor(j, "02", "09", "ENTRADA", "45901", "N", "LA", "N");
    // The occurrence enters the grid although no bank was given; the bank is only demanded on
    // saving.
    Lancar(j);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o Codigo do Banco."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao);
    j->QueryCadastro.cancelar();
    j->close();
}

TEST_F(BoletoTest, SenhasMascaradasForaDeBuscasEListagens)
{
    QPointer<TFormBoleto> j = abrir<TFormBoleto>();
    // many tabs, each scrolling: the window fits the smallest screen
    EXPECT_LE(j->minimumSizeHint().width(), 1366);
    EXPECT_LE(j->minimumSizeHint().height(), 740);
    // frameGeometry includes the title bar and borders, so this measures the height really taken
    // on screen.
    EXPECT_LE(j->frameGeometry().height(), 740);
    MostrarCadastro(j, 45801);
    auto *segredo = j->findChild<QLineEdit *>(QStringLiteral("DBEdit_bolclientsecret"));
    auto *senha = j->findChild<QLineEdit *>(QStringLiteral("DBEdit_bol_email_senha"));
    // findChild returns null when no child has that name and type, so both are checked before use.
    ASSERT_TRUE(segredo && senha);
    EXPECT_TRUE(senha->isReadOnly()) << "the e-mail settings are typed only while editing";
    EXPECT_TRUE(j->findChild<QPlainTextEdit *>(QStringLiteral("DBEdit_bol_email_text"))->isReadOnly());
    Clicar(j, "tbAlterar");
    EXPECT_FALSE(senha->isReadOnly());
    Digitar(segredo, QStringLiteral("Segredo-Do-Banco"));
    Digitar(senha, QStringLiteral("Senha-Do-Email"));
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta) << resp.ultimoTexto().toStdString();
    for (QLineEdit *e : {segredo, senha}) {
        EXPECT_EQ(e->echoMode(), QLineEdit::Password);
        // displayText is what the field paints, while text() would still return the real password
        // in Password mode.
        EXPECT_FALSE(e->displayText().contains(QStringLiteral("Segredo")) || e->displayText().contains(QStringLiteral("Senha")));
    }
    // only the bank and mail clients read them
    const SenhasBoleto s = LerSenhasBoleto(45801);
    EXPECT_EQ(s.clientSecret.revelar(), QStringLiteral("Segredo-Do-Banco"));
    EXPECT_EQ(s.email.revelar(), QStringLiteral("Senha-Do-Email"));
    // The mask has one asterisk for each of the 14 characters of "Senha-Do-Email".
    EXPECT_EQ(s.email.mascarada(), QString(14, u'*'));
    // searches and listings show code and description only
    const TDefinicaoCadastro d = DefinicaoBoleto();
    // "*" is refused too, because a "select *" would bring the password columns without naming
    // them.
    for (const QString &sql : {d.sqlBusca, d.sqlListagem})
        for (const char *coluna : {"bolclientsecret", "bol_email_senha", "*"}) EXPECT_FALSE(sql.contains(QLatin1String(coluna))) << sql.toStdString();
    // The name is given in capitals to show that the match ignores case.
    EXPECT_TRUE(EhColunaSenhaBoleto(QStringLiteral("BOL_EMAIL_SENHA")));
    FormImprRegistro::Instalar();
    Clicar(j, "tbListagem");
    EXPECT_TRUE(FormImprRegistro::Titulo.endsWith(QStringLiteral("Configurações de Boletos")));
    // nothing the server logged holds them
    const QString log = qEnvironmentVariable("ZV_TEST_PGLOG");
    // Without the variable the log check is skipped and the test can still pass; a path that
    // cannot be opened fails it.
    if (!log.isEmpty()) {
        QFile f(log);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray texto = f.readAll();
        EXPECT_FALSE(texto.contains("Segredo-Do-Banco"));
        EXPECT_FALSE(texto.contains("Senha-Do-Email"));
    }
    j->close();
}

} // namespace
