// The customer window's pages driven offscreen: the managerial data and the special
// privilege, the address repeat at the save, the coloured search, the code lookups (the supply
// responsible never offering party 272, the invoice operations of the current company), the
// "+" buttons and the duplicate warning.
#include "registers/parties/ClienteTeste.h"

#include "framework/search/CriadorLookup.h"
#include "framework/search/FormL2.h"
#include "framework/input/VinculoCampo.h"
#include "registers/parties/customers/FormCli.h"
#include "shell/RegistroRotinas.h"
#include "support/EscolhaPesquisa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Fixture for the window tests. SetUp seeds the coded rows that the lookups search. Then cliente
// saves a customer, alterar opens the window on it in change mode, and desistir gives the change
// up and destroys the window. Answers to dialogs are queued in resp before the action that raises
// them.
class ClienteJanelaTest : public ClienteTeste {
protected:
    // Each insert ends in "on conflict do nothing", so the seeds can be run again over rows that
    // already exist. Party 272 is seeded active and as an employee, so when a list omits it
    // neither its status nor a missing role can be the reason. Party 775 is the inactive employee.
    void SetUp() override
    {
        ClienteTeste::SetUp();
        // Operations 7102 to 7105 each differ from 7101 in one filtered respect: 7102 belongs to
        // company 701, 7103 has type DF, 7104 is inactive and 7105 has nature E. A list that
        // returns just 7101 has therefore applied all four conditions.
        for (const char *sql : {
                 "insert into par (parcod, pardes, parsit) values (771, 'PROMOTOR ATIVO', 'A'), (772, 'RCA ATIVO', 'A'), "
                 "(773, 'FUNCIONARIO ATIVO', 'A'), (774, 'MOTORISTA ATIVO', 'A'), (775, 'FUNCIONARIO INATIVO', 'I'), "
                 "(272, 'RESERVADO DO SISTEMA', 'A') on conflict do nothing",
                 "insert into prom (promparcod) values (771) on conflict do nothing",
                 "insert into rca (rcaparcod) values (772) on conflict do nothing",
                 "insert into fun (funparcod) values (773), (775), (272) on conflict do nothing",
                 "insert into mot (motparcod) values (774) on conflict do nothing",
                 "insert into area_venda (av_codigo, av_descricao) values (71, 'ZONA NORTE') on conflict do nothing",
                 "insert into cliente_grupo (cg_codigo, cg_descricao) values (71, 'REDES') on conflict do nothing",
                 "insert into benef (benefcod, benefdes) values (71, 'FIDELIDADE') on conflict do nothing",
                 "insert into clicart (clicartcod, clicartdes) values (71, 'GRANDES CONTAS') on conflict do nothing",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfsit, opnfnat, opnftopnfcod) values "
                 "(7101, 'VENDA', 'GC', 'A', 'S', 'VE'), (7102, 'VENDA OUTRA EMPRESA', 'GC', 'A', 'S', 'VE'), "
                 "(7103, 'DEVOLUCAO', 'GC', 'A', 'S', 'DF'), (7104, 'VENDA INATIVA', 'GC', 'I', 'S', 'VE'), "
                 "(7105, 'COMPRA', 'GC', 'A', 'E', 'VE') on conflict do nothing",
                 "insert into eol (eolempparcod, eolopnfcod) values (700, 7101), (701, 7102), (700, 7103), (700, 7104), (700, 7105) "
                 "on conflict do nothing",
             })
            ExecutarComando(QString::fromLatin1(sql));
    }

    // A saved customer with its default plan (a change requires one).
    int cliente(const QString &nome, const QString &documento)
    {
        const int codigo = novoCliente(nome, documento);
        // The plan goes straight into the table, so it is already in the row when a window opens
        // the customer.
        ExecutarComando(QStringLiteral("update cli set cli_plano_pagamento = 1 where cliparcod = :0"), codigo);
        return codigo;
    }

    // The window on a customer, changing it.
    QPointer<TFormCli> alterar(int codigo, bool privilegio)
    {
        // QPointer becomes null when the window is destroyed, so a test that holds one does not
        // keep a dangling pointer.
        QPointer<TFormCli> j = abrir<TFormCli>();
        // User and privilege are set before the click on tbAlterar, because entering the change is
        // what settles which controls are read-only and whose name the lock carries.
        j->DM->UsuarioEdicao = kUsuarioAna;
        j->DM->PodeAlterarDadosGerenciais = privilegio;
        j->DM->Abrir(codigo);
        Clicar(j, "tbAlterar");
        // EXPECT and not ASSERT: the ASSERT macros of GoogleTest return without a value and cannot
        // be used in a function that returns one.
        EXPECT_EQ(j->estadoAtual, tetAlteracao);
        return j;
    }

    void desistir(QPointer<TFormCli> &j)
    {
        // A window that is consulting has no change to give up. Queuing "Sim" there would leave an
        // unused answer waiting for some later dialog.
        if (j->estadoAtual != tetConsulta) {
            // Queued before the key, since the question comes up while keyClick is still running.
            resp.responder(QStringLiteral("Sim"));
            QTest::keyClick(j, Qt::Key_Escape);
        }
        // The pointer comes in by reference, so the caller's own QPointer is null after this.
        delete j;
    }

    template <class T = QWidget>
    static T *filho(QWidget *j, const char *nome)
    {
        // The search goes down through all descendants by object name. A missing name, or a child
        // of a class other than T, gives null and a failure that shows the name.
        T *w = j->findChild<T *>(QString::fromLatin1(nome));
        EXPECT_TRUE(w) << nome;
        return w;
    }
};

// Runs the same customer through the window twice, first without the privilege and then with it.
// The order matters: the first pass must leave limit 500 and block 'N' in the table, and the
// second starts from those values. Reversed, the unprivileged pass would start from 900 and 'S'
// and its expected row would not be found.
TEST_F(ClienteJanelaTest, DadosGerenciaisSoComPrivilegio)
{
    const int codigo = cliente(QStringLiteral("GERENCIADO"), QStringLiteral("16180339805"));
    // Known starting values: the limit differs from the 900 typed later, and 'N' lets a single
    // click on the check box turn the block to 'S'.
    ExecutarComando(QStringLiteral("update cli set clilim = 500, clibloq = 'N', clipz = 15 where cliparcod = :0"), codigo);
    // the managerial controls, and controls of the same page that anyone may change
    const struct {
        const char *controle;
        bool gerencial;
    } controles[] = {
        {"DBEditCliLim", true},         {"DBEditCliPz", true},          {"DBEditCliDespBol", true},
        {"DBEditCliValorMinPed", true}, {"DBEditCliPlano", true},       {"DBEditCliBenef", true},
        {"DBEditCliCart", true},        {"DBEditCliPercFin", true},     {"CheckBloqueado", true},
        {"CheckBloqueioAuto", true},    {"CheckNegociacao", true},      {"CheckImprimeParcelas", true},
        {"DBEditCliPvDesc", false},     {"DBEditCliDiaVenc", false},    {"CheckUsaMultaRemessa", false},
    };
    for (const bool privilegio : {false, true}) {
        SCOPED_TRACE(privilegio ? "com privilégio" : "sem privilégio");
        QPointer<TFormCli> j = alterar(codigo, privilegio);
        for (const auto &c : controles) {
            SCOPED_TRACE(c.controle);
            TVinculoCampo *v = VinculoDoControle(filho(j, c.controle));
            ASSERT_TRUE(v);
            // Read-only needs both conditions. DBEditCliLim is forced without the privilege and
            // free with it; DBEditCliPvDesc is free in both passes.
            EXPECT_EQ(v->somenteLeituraForcada(), c.gerencial && !privilegio);
            EXPECT_TRUE(v->controle()->isEnabled()) << "read-only, not greyed out";
            // Check boxes have no read-only property of their own in Qt, so this second look at
            // the control itself covers just the line edits.
            if (auto *e = qobject_cast<QLineEdit *>(v->controle())) {
                EXPECT_EQ(e->isReadOnly(), c.gerencial && !privilegio);
            }
        }
        // The buttons that would fill a managerial code are disabled outright, unlike the edits
        // beside them; otherwise a choice from the list would get round the read-only edit.
        for (const char *botao : {"bbPlano", "bbBenef", "bbCart", "bbOpNF"}) EXPECT_EQ(filho(j, botao)->isEnabled(), privilegio) << botao;
        EXPECT_EQ(j->ComboSituacao->isEnabled(), privilegio);
        EXPECT_TRUE(filho(j, "bbLoc")->isEnabled()) << "the ordinary lists follow the editing only";

        // what the user does to the block and the limit: kept only with the privilege
        j->PageControl->setCurrentIndex(4);
        // Real mouse and key events are used, so that the controls themselves refuse the input.
        // Setting the fields from code would not exercise the read-only state.
        QTest::mouseClick(j->CheckBloqueado, Qt::LeftButton);
        j->DBEditCliLim->setFocus();
        j->DBEditCliLim->selectAll();
        QTest::keyClicks(j->DBEditCliLim, QStringLiteral("900"));
        // Focus moves off the limit first, so the typed text has been through the edit's exit
        // before the save starts.
        j->DBEditCliPlano->setFocus();
        Clicar(j, "tbGravar");
        EXPECT_EQ(j->estadoAtual, tetConsulta);
        // The save succeeds in both passes; what differs is the content. Without the privilege the
        // row must still hold 500 and 'N', with it 900 and 'S'.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli where cliparcod = :0 and clilim = :1 and clibloq = :2"),
                         QVariantList{codigo, privilegio ? 900 : 500, privilegio ? QStringLiteral("S") : QStringLiteral("N")}),
                  1);
        EXPECT_FALSE(filho(j, "bbLoc")->isEnabled()) << "consulting again";
        desistir(j);
    }
}

// Checks that choosing to repeat the address is a standing instruction and not a single copy: the
// commercial street is changed after the choice, and the delivery and collection addresses must
// receive the later text.
TEST_F(ClienteJanelaTest, EntregaECobrancaSobrescreveOsEnderecosAoGravar)
{
    const int codigo = cliente(QStringLiteral("REPETIDO"), QStringLiteral("27182818205"));
    // Area code and fax number are separate columns in the party but one in the customer: '11' and
    // '55556666' must arrive as '1155556666'.
    ExecutarComando(QStringLiteral("update par set paremail = 'loja@repetido.com.br', pardddfax = '11', parfax = '55556666' where parcod = :0"), codigo);
    // Delivery and collection start in another city and street than the commercial address, so a
    // copy that did not happen would show. The null clicopiaendereco is what the combo displays as
    // its entry 0.
    ExecutarComando(QStringLiteral("update cli set clicopiaendereco = null, cliruaent = 'RUA DA ENTREGA', cliruacob = 'RUA DA COBRANCA', "
                                   "climuncodent = 3304557, climuncodcob = 3304557 where cliparcod = :0"),
                    codigo);
    QPointer<TFormCli> j = alterar(codigo, true);
    EXPECT_EQ(j->ComboRepetir->currentIndex(), 0) << "Não Repetir";
    EXPECT_EQ(j->EditMunEntDes->text(), QStringLiteral("RIO DE JANEIRO"));
    // Entry 3 repeats the address for both delivery and collection and is stored as 'T'.
    j->ComboRepetir->setCurrentIndex(3);
    EXPECT_EQ(j->EditMunEntUF->text(), QStringLiteral("SP")) << "the target's names follow at once";
    // the commercial address changed after the choice: the save copies it as it is then
    j->PageControl->setCurrentIndex(0);
    j->DBEditParRua->setFocus();
    j->DBEditParRua->selectAll();
    QTest::keyClicks(j->DBEditParRua, QStringLiteral("avenida nova"));
    // Leaving the street hands over the typed text, which is stored in capitals: "avenida nova"
    // becomes "AVENIDA NOVA".
    j->DBEditParBai->setFocus();
    Clicar(j, "tbGravar");
    ASSERT_EQ(j->estadoAtual, tetConsulta);
    // Compares the copies with the party's own columns where it can. The house number uses "is not
    // distinct from" because it may be null on both sides, and a plain "=" between nulls would
    // drop the row and fail the count.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cli join par on parcod = cliparcod where cliparcod = :0 and clicopiaendereco = 'T' "
                                    "and cliruaent = 'AVENIDA NOVA' and cliruacob = 'AVENIDA NOVA' and climuncodent = 3550308 "
                                    "and climuncodcob = 3550308 and clibaient = parbai and clicepcob = parcep and clinroent is not distinct from parnro "
                                    "and clifoneent = '1133334444' and clifaxcob = '1155556666' and cli_ie_ent = parierg "
                                    "and cliemailcob = 'loja@repetido.com.br'"),
                     codigo),
              1);
    EXPECT_EQ(j->ComboRepetir->currentIndex(), 3) << "the choice is kept with the customer";
    desistir(j);
}

// Two customers that differ in parsit are looked up in the search window while it is open, and
// then the inactive one is chosen, which shows that inactive customers can still be found and
// opened.
TEST_F(ClienteJanelaTest, BuscaPintaInativosDeVermelho)
{
    const int ativo = cliente(QStringLiteral("ZZ BUSCA ATIVO"), QStringLiteral("12345678909"));
    const int inativo = cliente(QStringLiteral("ZZ BUSCA INATIVO"), QStringLiteral("98765432100"));
    ExecutarComando(QStringLiteral("update par set parsit = 'I' where parcod = :0"), inativo);
    QPointer<TFormCli> j = abrir<TFormCli>();
    // Counts the rows actually compared. Without it, a search that listed neither customer would
    // pass, as the loop would check nothing.
    int vistos = 0;
    // The callback runs inside the click on tbBuscar, while this function's locals are still
    // alive, so capturing them by reference holds. An ASSERT that fails in it leaves the callback,
    // not the test.
    resp.responderCom([&](QWidget *d) {
        auto *f = qobject_cast<TFormL2 *>(d);
        ASSERT_TRUE(f);
        for (int linha = 0; linha < f->QueryLoc->quantidadeRegistros(); ++linha) {
            const int cliente = f->QueryLoc->valorNaPosicao(linha, f->QueryLoc->campo(QStringLiteral("cliparcod"))).toInt();
            // Customers from other data may be listed too; their colour is not this test's
            // concern.
            if (cliente != ativo && cliente != inativo) continue;
            ++vistos;
            EXPECT_EQ(f->corLinha(linha), cliente == inativo ? QColor(Qt::red) : QColor(Qt::black)) << cliente;
        }
        // EscolherNaLista builds a callback, which is called here at once on the dialog already in
        // hand.
        EscolherNaLista(QStringLiteral("ZZ BUSCA INATIVO"), 4)(d);
    });
    Clicar(j, "tbBuscar");
    EXPECT_EQ(vistos, 2);
    EXPECT_EQ(j->DM->Codigo(), inativo) << "the chosen customer is current";
    EXPECT_EQ(j->ComboSituacao->currentText(), QStringLiteral("Inativo"));
    delete j;
}

// Works from the inside out: first the two SELECTs of the lookup, then the window's combo, button
// and code, and last the refusal of the save when the code is missing.
TEST_F(ClienteJanelaTest, ResponsavelPeloAbastecimentoNuncaOferece272)
{
    // the lookup's own SELECTs: active employees, promoters and drivers, never party 272
    TDataSet lista(LookupsCliente::ResponsavelAbastecimento().lista);
    // With "%" as the search text no candidate is narrowed out by name, so an absence below comes
    // from the lookup's own conditions.
    lista.definirParametro(0, QStringLiteral("%"));
    lista.abrir();
    QList<int> oferecidos;
    for (lista.primeiro(); !lista.eof(); lista.proximo()) oferecidos << lista.campo(0)->inteiro();
    // Membership is tested, not equality, because other parties in the database may qualify as
    // well.
    for (const int parte : {771, 773, 774}) EXPECT_TRUE(oferecidos.contains(parte)) << parte;
    EXPECT_FALSE(oferecidos.contains(272));
    EXPECT_FALSE(oferecidos.contains(775)) << "inactive";
    // The description SELECT must leave 272 out too, otherwise a typed code would get past the
    // list. The check on 773 that follows proves that this SELECT does find people, so the empty
    // text is not just a lookup that finds nobody.
    EXPECT_TRUE(ValorTexto(SelecionarValor(LookupsCliente::ResponsavelAbastecimento().descricao, 272)).isEmpty());
    EXPECT_EQ(ValorTexto(SelecionarValor(LookupsCliente::ResponsavelAbastecimento().descricao, 773)), QStringLiteral("FUNCIONARIO ATIVO"));

    // the window: the group by the company setting; only an employee keeps a code
    ExecutarComando(QStringLiteral("update conf set conf_usa_abastecimento = 'S' where confempparcod = 700"));
    const int codigo = cliente(QStringLiteral("ABASTECIDO"), QStringLiteral("22233344405"));
    QPointer<TFormCli> j = alterar(codigo, false);
    // isHidden looks at the widget's own state. isVisible would also be false for a widget on a
    // tab page that is not the current one.
    EXPECT_FALSE(j->GroupAbastecimento->isHidden());
    // Entry 2 means an employee is responsible; choosing it enables the code and its button.
    escolher(j->ComboRespAbas, 2);
    EXPECT_TRUE(j->DBEditCliRespAbasFun->isEnabled());
    EXPECT_TRUE(j->bbRespAbas->isEnabled());
    // the list of the window's button: the same rows, 272 absent
    resp.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        for (int linha = 0; linha < f->QueryLoc->quantidadeRegistros(); ++linha)
            EXPECT_NE(f->QueryLoc->valorNaPosicao(linha, *f->QueryLoc->campo(0)).toInt(), 272);
        EscolherNaLista(QStringLiteral("FUNCIONARIO"), 1)(d);
    });
    // click returns after the list has closed, so the checks that follow see the result of the
    // choice.
    j->bbRespAbas->click();
    EXPECT_EQ(j->DM->QPapel.campo(QStringLiteral("clirespabasfunparcod")).inteiro(), 773);
    EXPECT_EQ(j->EditRespAbasDes->text(), QStringLiteral("FUNCIONARIO ATIVO"));
    // Another kind of responsible must drop the employee's code as well as the name shown; if just
    // the text were cleared, the save would store a code that the window no longer displays.
    escolher(j->ComboRespAbas, 0);
    EXPECT_TRUE(j->DM->QPapel.campo(QStringLiteral("clirespabasfunparcod")).nulo());
    EXPECT_TRUE(j->EditRespAbasDes->text().isEmpty());
    EXPECT_FALSE(j->DBEditCliRespAbasFun->isEnabled());
    // an employee chosen but not named: the save refuses
    escolher(j->ComboRespAbas, 2);
    // The window is still in change mode after this refusal, so desistir below has a question to
    // answer.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o responsável pelo abastecimento."))) << resp.ultimoTexto().toStdString();
    desistir(j);
}

// Follows the company from the lookup's parameters to its results: it is bound as a value, limits
// the list behind the button, and limits the description of a typed code.
TEST_F(ClienteJanelaTest, OperacaoDaNotaSoDaEmpresaAtual)
{
    const int codigo = cliente(QStringLiteral("OPERACAO"), QStringLiteral("11144477735"));
    QPointer<TFormCli> j = alterar(codigo, true);
    EXPECT_EQ(j->LookupOperacaoNF->ParametrosAdicionais, QVariantList{700}) << "the company is bound, not written into the text";
    // Looks at the list's SQL text itself: a company number in it would fix the statement to one
    // company even though the parameter is bound too.
    EXPECT_FALSE(SQLDoProvedor(j->LookupOperacaoNF->ProvedorSQL, j->DBEditCliOpNF, slLista).contains(QStringLiteral("700")));
    QList<int> listadas;
    resp.responderCom([&listadas](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        for (int linha = 0; linha < f->QueryLoc->quantidadeRegistros(); ++linha)
            listadas << f->QueryLoc->valorNaPosicao(linha, *f->QueryLoc->campo(0)).toInt();
        EscolherNaLista(QStringLiteral("VENDA"), 1)(d);
    });
    j->PageControl->setCurrentIndex(4);
    // The button is asked for as QToolButton because click is not a member of QWidget.
    filho<QToolButton>(j, "bbOpNF")->click();
    // Exact equality of the lists, so one extra operation fails the test as much as a missing
    // 7101.
    EXPECT_EQ(listadas, QList<int>{7101}) << "another company's, returns, inactive and incoming operations stay out";
    EXPECT_EQ(j->DM->QPapel.campo(QStringLiteral("cliopnfcod")).inteiro(), 7101);
    // The text joins opnfdes and opnfsta of row 7101.
    EXPECT_EQ(j->EditOpNFDes->text(), QStringLiteral("VENDA - GC"));

    // a typed code of another company is not described (the list is offered and given up)
    Reativar(j);
    // A code that is not found opens the list on leaving the edit. The rejection is queued
    // beforehand, so the dialog does not wait for a user.
    resp.responderCom([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
    j->DBEditCliOpNF->setFocus();
    j->DBEditCliOpNF->selectAll();
    QTest::keyClicks(j->DBEditCliOpNF, QStringLiteral("7102"));
    // Moving the focus away is what triggers the lookup of the typed code.
    filho(j, "DBEditCliPercFin")->setFocus();
    EXPECT_NE(j->EditOpNFDes->text(), QStringLiteral("VENDA OUTRA EMPRESA - GC"));
    Reativar(j);
    desistir(j);
}

// Replaces the registers that the "+" buttons open with small windows that note their key, then
// checks that each button asks for the right one, and does so just while the customer is being
// edited.
TEST_F(ClienteJanelaTest, BotoesIncluirAbremOCadastroPelaChave)
{
    QStringList abertas;
    const char *const chaves[][2] = {{"bbIncluirRA", "formra"},        {"bbIncluirLoc", "formloc"}, {"bbIncluirAreaVenda", "formarea_venda"},
                                     {"bbIncluirProm", "formprom"},     {"bbIncluirGrupo", "formcliente_grupo"},
                                     {"bbIncluirRCA", "formrca"}};
    for (const auto &c : chaves) {
        const QString chave = QString::fromLatin1(c[1]);
        // Each factory records its key and returns a plain QWidget that deletes itself when
        // closed, so the real registers are not needed. The key is captured by value because the
        // loop variable is gone by the time the factory runs.
        RegistrarRotina(chave, [&abertas, chave]() -> QWidget * {
            abertas << chave;
            auto *w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            return w;
        });
    }
    const int codigo = cliente(QStringLiteral("MAIS"), QStringLiteral("31415926590"));
    QPointer<TFormCli> j = abrir<TFormCli>();
    j->DM->Abrir(codigo);
    for (const auto &c : chaves) EXPECT_FALSE(filho(j, c[0])->isEnabled()) << "consulting: " << c[0];
    j->DM->UsuarioEdicao = kUsuarioAna;
    Clicar(j, "tbAlterar");
    for (const auto &c : chaves) filho<QToolButton>(j, c[0])->click();
    QStringList esperadas;
    for (const auto &c : chaves) esperadas << QString::fromLatin1(c[1]);
    // The buttons were clicked in table order, so equality checks the key, the order and that each
    // opened once.
    EXPECT_EQ(abertas, esperadas);
    // Picks out the plain windows made above by their exact class; a window of a derived class
    // with its own meta-object is passed over. Qt defers the deletion on close, so closing inside
    // the loop does not pull objects from under it.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != j && !qobject_cast<TFormCli *>(w) && w->isVisible() && w->metaObject() == &QWidget::staticMetaObject) w->close();
    // The factories hold a reference to the local abertas and must be gone from the registry
    // before this test returns.
    for (const auto &c : chaves) RemoverRotinaRegistrada(QString::fromLatin1(c[1]));
    Reativar(j);
    desistir(j);
}

// Covers the three ways a description is filled: when the customer becomes current, on leaving a
// typed code, and by choosing from a list. It ends with the check box that drives the visit days.
TEST_F(ClienteJanelaTest, CodigosDescritosEListados)
{
    const int codigo = cliente(QStringLiteral("DESCRITO"), QStringLiteral("98765432100"));
    ExecutarComando(QStringLiteral("update cli set cli_av_codigo = 71, clipromparcod = 771, cli_cg_codigo = 71, clircaparcod = 772, "
                                   "clibenefcod = 71, cliclicartcod = 71, cliopnfcod = 7101, clirespabas = 2, clirespabasfunparcod = 773, "
                                   "clilim = 1500 where cliparcod = :0"),
                    codigo);
    // An open order of 200.5 against the limit of 1500 leaves 1299.5, which the window shows as
    // 1.299,50.
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvcliparcod, pvempparcod, pvsta, pvvltotal) values (7001, :0, 700, 'AB', 200.5)"), codigo);
    QPointer<TFormCli> j = abrir<TFormCli>();
    j->DM->Abrir(codigo);
    // the customer's codes described as it becomes current
    const std::pair<QLineEdit *, const char *> descritos[] = {
        {j->EditLocDes, "CENTRO"},       {j->EditAreaVendaDes, "ZONA NORTE"}, {j->EditPromDes, "PROMOTOR ATIVO"},
        {j->EditGrupoDes, "REDES"},      {j->EditRCADes, "RCA ATIVO"},        {j->EditBenefDes, "FIDELIDADE"},
        {j->EditCartDes, "GRANDES CONTAS"}, {j->EditOpNFDes, "VENDA"},        {j->EditRespAbasDes, "FUNCIONARIO ATIVO"},
        {j->EditPlanoDes, "A VISTA"},    {j->EditMunDes, "SAO PAULO"},        {j->EditMunEntUF, "SP"},
        {j->EditRADes, "MERCEARIA"},
    };
    // EditOpNFDes holds "VENDA" here, when the customer becomes current, while a choice through
    // the button in the test above gives "VENDA - GC". A change to the operation's SELECTs has to
    // keep both.
    for (const auto &[edit, texto] : descritos) EXPECT_EQ(edit->text(), QString::fromUtf8(texto)) << edit->objectName().toStdString();
    EXPECT_EQ(j->EditLimDisponivel->text(), QStringLiteral("1.299,50")) << "the limit less the open order";

    // typed codes are described on leaving; the list buttons fill code and description
    j->DM->UsuarioEdicao = kUsuarioAna;
    Clicar(j, "tbAlterar");
    j->PageControl->setCurrentIndex(3);
    // Inserted after the window was opened, so describing code 72 requires a fresh read of the
    // table on leaving the edit.
    ExecutarComando(QStringLiteral("insert into area_venda (av_codigo, av_descricao) values (72, 'ZONA SUL') on conflict do nothing"));
    j->DBEditCliAreaVenda->setFocus();
    j->DBEditCliAreaVenda->selectAll();
    QTest::keyClicks(j->DBEditCliAreaVenda, QStringLiteral("72"));
    j->DBEditCliProm->setFocus();
    EXPECT_EQ(j->EditAreaVendaDes->text(), QStringLiteral("ZONA SUL"));
    EXPECT_EQ(j->DM->QPapel.campo(QStringLiteral("cli_av_codigo")).inteiro(), 72);
    ExecutarComando(QStringLiteral("insert into cliente_grupo (cg_codigo, cg_descricao) values (72, 'ATACADO') on conflict do nothing"));
    resp.responderCom(EscolherNaLista(QStringLiteral("ATACADO"), 1));
    filho<QToolButton>(j, "bbGrupo")->click();
    EXPECT_EQ(j->DM->QPapel.campo(QStringLiteral("cli_cg_codigo")).inteiro(), 72);
    EXPECT_EQ(j->EditGrupoDes->text(), QStringLiteral("ATACADO"));

    // "Todos" marks and unmarks every visit day
    j->CheckTodos->click();
    // The columns come from ColunasVisita, the data module's own list, so a day added there is
    // checked here too.
    for (const QString &c : TDMCli::ColunasVisita()) EXPECT_EQ(j->DM->QPapel.campo(c).texto(), QStringLiteral("S")) << c.toStdString();
    EXPECT_TRUE(filho<QCheckBox>(j, "CheckQua")->isChecked());
    // Unmarking must write 'N' to each day, not leave it null.
    j->CheckTodos->click();
    for (const QString &c : TDMCli::ColunasVisita()) EXPECT_EQ(j->DM->QPapel.campo(c).texto(), QStringLiteral("N")) << c.toStdString();
    desistir(j);
}

// PanelMatrizAnimais surrounds two concerns and is hidden when neither applies. With the setting
// at 'N' it is hidden for a head office and appears for a branch; with 'S' it is shown for both.
TEST_F(ClienteJanelaTest, PaineisDaMatrizEDosAnimais)
{
    const int matriz = cliente(QStringLiteral("MATRIZ"), QStringLiteral("16180339805"));
    const int filial = cliente(QStringLiteral("FILIAL"), QStringLiteral("27182818205"));
    const struct {
        const char *animais;
        bool painelAnimais;
    } casos[] = {{"N", false}, {"S", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.animais);
        // Written before the window opens. Each case gets a new window, so no panel state carries
        // over from the case before.
        ExecutarComando(QStringLiteral("update conf set conf_usa_clicabecas_gado = :0 where confempparcod = 700"), QString::fromLatin1(c.animais));
        QPointer<TFormCli> j = alterar(filial, false);
        EXPECT_TRUE(j->PanelMatriz->isHidden()) << "a head office names none";
        EXPECT_EQ(j->PanelAnimais->isHidden(), !c.painelAnimais);
        EXPECT_EQ(j->PanelMatrizAnimais->isHidden(), !c.painelAnimais);
        escolher(j->ComboStatus, 1);
        EXPECT_FALSE(j->PanelMatriz->isHidden());
        EXPECT_FALSE(j->PanelMatrizAnimais->isHidden());
        escolher(j->ComboStatus, 0);
        EXPECT_TRUE(j->PanelMatriz->isHidden());
        // The status goes back unsaved, so the customer is a head office again for the next case.
        desistir(j);
    }
    // a branch keeps its head office and shows it
    ExecutarComando(QStringLiteral("update cli set clista = 'F', cliparcodm = :0 where cliparcod = :1"), {matriz, filial});
    QPointer<TFormCli> j = abrir<TFormCli>();
    j->DM->Abrir(filial);
    EXPECT_FALSE(j->PanelMatriz->isHidden());
    EXPECT_EQ(j->EditMatrizDes->text(), QStringLiteral("MATRIZ"));
    // The window is just consulting, so it can be destroyed without the question that a change
    // would raise.
    delete j;
}

// The warning depends on the pair of CNPJ and state registration. The second store shares the
// first one's CNPJ from the start, and the test varies just the registration.
TEST_F(ClienteJanelaTest, AvisoDeClienteDuplicadoAoSairDosCampos)
{
    // This setting allows a repeated document, so what remains to be tested is the warning about
    // the pair.
    ExecutarComando(QStringLiteral("update conf set conf_permite_cpf_repetido = 'S' where confempparcod = 700"));
    const int primeiro = cliente(QStringLiteral("PRIMEIRA LOJA"), QStringLiteral("11444777000161"));
    const int segundo = cliente(QStringLiteral("SEGUNDA LOJA"), QStringLiteral("11222333000181"));
    ExecutarComando(QStringLiteral("update par set parierg = '110042490114' where parcod = :0"), primeiro);
    // The second store is created with a CNPJ of its own and given the first one's by SQL, before
    // the window reads the row.
    ExecutarComando(QStringLiteral("update par set parcnpjcpf = '11444777000161', parierg = '244153212110' where parcod = :0"), segundo);
    QPointer<TFormCli> j = alterar(segundo, false);
    // another state registration: nothing to say
    j->DBEditParIERG->setFocus();
    // Leaving the registration runs the check: same CNPJ, different registration, so no message is
    // expected.
    j->DBEditParRG->setFocus();
    EXPECT_TRUE(resp.textos().isEmpty());
    // the first store's: the warning, the focus back on the registration
    j->DBEditParIERG->setFocus();
    j->DBEditParIERG->selectAll();
    QTest::keyClicks(j->DBEditParIERG, QStringLiteral("110042490114"));
    resp.responder(QStringLiteral("OK"));
    j->DBEditParRG->setFocus();
    const QString aviso = resp.ultimoTexto();
    for (const QString &parte : {QStringLiteral("Já existe um cliente com esse CNPJ e essa Inscrição Estadual."),
                                 QStringLiteral("Codigo: ") + QString::number(primeiro), QStringLiteral("Razão :PRIMEIRA LOJA")})
        EXPECT_TRUE(aviso.contains(parte)) << aviso.toStdString();
    EXPECT_EQ(j->focusWidget(), j->DBEditParIERG);
    // said once: leaving other fields with the same registration does not repeat it
    Reativar(j);
    j->DBEditParRG->setFocus();
    j->DBEditParIERG->setFocus();
    // Counts the messages since the test began; the one above must remain the only one. Repeating
    // it would send the focus back again and keep the user from leaving the field.
    EXPECT_EQ(resp.textos().size(), 1);
    desistir(j);
}

} // namespace
