// The supplier window driven offscreen as a user would: a refused document and state
// registration, a supplier saved with its reverse mappings and representative, the existing-row
// question, a failed save that keeps what was typed, and the supplier list with its print and export.
#include "registers/parties/CadastroTeste.h"

#include "framework/db/AcessoServidor.h"
#include "framework/crud/PainelCadastro.h"
#include "registers/parties/suppliers/FormForn.h"
#include "registers/parties/suppliers/ImpressaoRelacaoFornecedores.h"
#include "registers/parties/suppliers/PaginaRelacaoForn.h"
#include "registers/parties/suppliers/PainelMapeamentoReverso.h"
#include "registers/parties/suppliers/RelacaoFornecedores.h"
#include "shell/DespachoRotinas.h"
#include "shell/RegistroRotinas.h"
#include "registers/parties/party/RotinasParceiros.h"
#include "framework/session/RegistroWindows.h"
#include "registers/parties/party/ConsultaCEP.h"
#include "registers/parties/party/ConsultaCNPJ.h"
#include "support/ServidorHttpStub.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Prepares company 900 with its settings, two municipalities and the operation codes that the
// supplier tests type, and offers helpers that fill in the window field by field. The tests move
// the focus on purpose, since leaving a field is what starts its checks and lookups.
class FormFornTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parmuncod) values (900, 'EMPRESA JANELA', 4106902) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (900) on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (900) on conflict do nothing"));
        // A separate update is needed because the insert above does nothing when the row already
        // exists, and then the setting would keep its earlier value.
        ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim_par = 'N' where confempparcod = 900"));
        // Company 900 is in CURITIBA, the city expected at the head of the printed list. CAMPINAS
        // is the supplier's city and makes SP the state for the registration check.
        ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (3509502, 'CAMPINAS', 'SP'), (4106902, 'CURITIBA', 'PR') "
                                       "on conflict do nothing"));
        // One outgoing code, 5102, and two incoming ones, so a mapping can be added with 1102 and
        // then changed to 1403.
        ExecutarComando(QStringLiteral("insert into cfop (cfopcod, cfopdes, cfopnat) values (5102, 'VENDA', 'S'), (1102, 'COMPRA', 'E'), "
                                       "(1403, 'COMPRA ST', 'E') on conflict do nothing"));
        // Global state that the window works under: the reverse mappings are later looked up in
        // the table under company 900.
        EmpresaAtual = 900;
    }

    // Replaces the whole content of an edit. Taking the focus makes the previous field lose it, so
    // each call also completes the field before it.
    void digitar(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->selectAll();
        Digitar(e, texto);
    }

    // every required field of a new supplier, typed
    void preencher(TFormForn *j, const QString &documento, const QString &inscricao)
    {
        digitar(j->DBEditParCNPJCPF, documento);
        digitar(j->DBEditParIE, inscricao);
        // Lets pending events run once the document has been left, so that the registry lookup it
        // offers appears here and takes its queued reply, and does not interrupt the fields that
        // follow.
        QCoreApplication::processEvents();
        digitar(j->DBEditParDes, QStringLiteral("Distribuidora Janela"));
        digitar(j->DBEditParFan, QStringLiteral("Janela"));
        digitar(j->DBEditCEP, QStringLiteral("13010000"));
        digitar(j->DBEditRua, QStringLiteral("Rua Dois"));
        digitar(j->DBEditBairro, QStringLiteral("Centro"));
        digitar(j->DBEditMun, QStringLiteral("3509502"));
        digitar(j->DBEditPais, QStringLiteral("1058"));
        digitar(j->DBEditDDDFone, QStringLiteral("19"));
        digitar(j->DBEditFone, QStringLiteral("32321000"));
        digitar(j->DBEditTipo, QStringLiteral("RE"));
        digitar(j->DBEditPze, QStringLiteral("7"));
        // Typed out of order on purpose for the check after the save, which expects 30;60 in the
        // table.
        digitar(j->DBEditCpg, QStringLiteral("60;30"));
        // Moves the focus away so that the payment condition, the last field typed, is completed
        // too.
        j->DBEditParDes->setFocus();
    }
};

TEST_F(FormFornTest, FornecedorRecusadoEDepoisGravadoComSeusMapeamentos)
{
    QPointer<TFormForn> j = abrir<TFormForn>();
    EXPECT_EQ(j->windowTitle().left(26), QStringLiteral("Manutenção de Fornecedores"));
    EXPECT_EQ(j->PageControl1->count(), 7);
    EXPECT_TRUE(j->MemoCondicoes->isReadOnly());
    // The memo is read-only before this click and editable after it, so access follows the state
    // of the window.
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_FALSE(j->MemoCondicoes->isReadOnly());
    // A new supplier starts with a freight type already chosen, and the value behind the item is
    // F.
    EXPECT_EQ(j->ComboFrete->currentData().toString(), QStringLiteral("F"));

    // an invalid CNPJ typed and saved: the system's message, nothing saved
    resp.responder(QStringLiteral("OK"));
    // Only the last check digit is wrong. The weighted sum for it is 213, which leaves 4 when
    // divided by 11, and 11 - 4 = 7, so the valid number ends in 17 and not in 18.
    digitar(j->DBEditParCNPJCPF, QStringLiteral("61234567000118"));
    j->DBEditParDes->setFocus();
    // Takes the last line of the dialog's text, so a heading above the message does not affect the
    // comparison.
    EXPECT_EQ(resp.ultimoTexto().trimmed().section(u'\n', -1).trimmed(), QStringLiteral("Informe um CNPJ válido."));
    Reativar(j);

    // the new CNPJ offers the registry lookup on leaving it: given up
    resp.responderTecla(Qt::Key_Escape);
    // The document is valid now, but the state registration is not: for SP the last digit comes
    // from the sum 193, which leaves 6 when divided by 11, and this one ends in 7. Nothing
    // complains while it is typed, and the save further down refuses it.
    preencher(j, QStringLiteral("61234567000117"), QStringLiteral("110306869117"));
    Reativar(j);
    j->MemoCondicoes->setFocus();
    QTest::keyClicks(j->MemoCondicoes, QStringLiteral("desconto 2%"));

    // a CFOP mapping typed before the first save
    TPainelMapeamentoReverso *cfop = j->PainelCFOP;
    // The supplier has no code yet at this point. Mappings can still be added, and they wait in
    // the dataset until the supplier is saved.
    j->PageControl1->setCurrentWidget(j->PageControlTributacao);
    EXPECT_FALSE(cfop->EditSaida->isReadOnly());
    resp.responder(QStringLiteral("OK"));
    // With both edits empty, the add is refused and names the outgoing code as the one to fill in.
    cfop->bbIncluir->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Preencha o CFOP de saída ( informado no XML da nota ).")));
    Reativar(j);
    digitar(cfop->EditSaida, QStringLiteral("5102"));
    digitar(cfop->EditEntrada, QStringLiteral("1102"));
    EXPECT_EQ(cfop->EditSaidaDes->text(), QStringLiteral("VENDA"));
    cfop->bbIncluir->click();
    EXPECT_EQ(j->DM->CFOPReverso.Q.quantidadeRegistros(), 1);
    // A successful add clears the edits for the next pair, while the refused one above only showed
    // its message.
    EXPECT_TRUE(cfop->EditSaida->text().isEmpty());
    // the same outgoing code again: the question; "Alterar" loads the row, the add replaces it
    resp.responder(QStringLiteral("Alterar"));
    digitar(cfop->EditSaida, QStringLiteral("5102"));
    // The question comes on leaving the outgoing code, before the add is clicked. Choosing to
    // change the row brings its incoming code 1102 into the edit.
    cfop->EditEntrada->setFocus();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Registro já existente. O que deseja fazer?")));
    Reativar(j);
    EXPECT_EQ(cfop->EditEntrada->text(), QStringLiteral("1102"));
    digitar(cfop->EditEntrada, QStringLiteral("1403"));
    cfop->bbIncluir->click();
    // Still one row: the add replaced 1102 with 1403 and did not append a second mapping for 5102.
    EXPECT_EQ(j->DM->CFOPReverso.Q.quantidadeRegistros(), 1);

    // the state registration does not belong to SP: refused with its message, all kept
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Inscrição Estadual para Entrega está Inválida para o estado SP.")));
    // After the refusal the window is still inserting, the focus is on the field to correct, no
    // partner row was written, and both the typed fields and the pending mapping are intact.
    EXPECT_EQ(j->estadoAtual, tetInsercao);
    EXPECT_EQ(j->focusWidget(), j->DBEditParIE);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from par where parcnpjcpf = '61234567000117'")), 0);
    // Names are turned into upper case, so the text typed in mixed case is compared in capitals.
    EXPECT_EQ(j->DBEditParDes->text(), QStringLiteral("DISTRIBUIDORA JANELA"));
    EXPECT_EQ(j->DM->CFOPReverso.Q.quantidadeRegistros(), 1);

    Reativar(j);
    digitar(j->DBEditParIE, QStringLiteral("110306869116"));
    // With the last digit corrected to 6, the same record is saved without anything else being
    // typed again.
    Clicar(j, "tbGravar");
    EXPECT_EQ(j->estadoAtual, tetConsulta);
    const int codigo = j->DM->Codigo();
    // The code exists only after the save. The test stops here without one, because the queries
    // below all depend on it.
    ASSERT_GT(codigo, 0);
    // Both sides of the memo comparison are in upper case, so the check does not depend on how the
    // text was stored. The condition has been sorted from 60;30.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from forn where forparcod = :0 and forcpg = '30;60' and upper(forcn) = 'DESCONTO 2%'"), codigo), 1);
    // Finds the mapping by company and by the new supplier code, which shows that the waiting row
    // was written with the code given at the save. The value is the replaced 1403.
    EXPECT_EQ(Contar(QStringLiteral("select cfoprevcfopcodreverso from cfop_reverso where cfoprevempparcod = 900 and cfoprevforparcod = :0"), codigo),
              1403);
    EXPECT_EQ(j->EditMunDes->text(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(j->EditTipoDes->text(), QStringLiteral("REVENDA"));
    // The panel shows the code padded with zeros to eight digits, so 123 would appear as 00000123.
    EXPECT_TRUE(j->Painel->PanelCodigo->text().contains(QString::number(codigo).rightJustified(8, u'0')));
    // browsing: the code edits are read-only and the add changes nothing
    EXPECT_TRUE(cfop->EditSaida->isReadOnly());
    EXPECT_TRUE(j->MemoCondicoes->isReadOnly());
    delete j;
}

TEST_F(FormFornTest, RegistradoNoDespachoPelaChave)
{
    RegistrarRotinasParceiros();
    ASSERT_NE(LocalizarRotinaRegistrada(QStringLiteral("formforn")), nullptr);
    EXPECT_TRUE(AbrirRotinaPorChave(QStringLiteral("formforn")));
    // Opening by key sets the global FormForn. It is checked before use, since the next lines read
    // through it.
    ASSERT_NE(FormForn, nullptr);
    EXPECT_TRUE(FormForn->isVisible());
    FormForn->close();
}

TEST_F(FormFornTest, RelacaoSelecionaImprimeEExporta)
{
    // Each row stands for one filter: 91001 and 91002 are active with different types, 91003 is
    // inactive, and 91004 has no municipality and must stay out of the list whatever is chosen.
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan, parcnpjcpf, parmuncod, parsit, parrua, parbai) values "
                                   "(91001, 'ZETA ALIMENTOS', 'ZETA', '61234567000117', 3509502, 'A', 'RUA A', 'CENTRO'), "
                                   "(91002, 'ALFA BEBIDAS', 'ALFA', '45876543000105', 3509502, 'A', 'RUA B', 'VILA'), "
                                   "(91003, 'BETA INATIVA', 'BETA', '*', 3509502, 'I', '', ''), "
                                   "(91004, 'SEM MUNICIPIO', 'SEM', '*', null, 'A', '', '') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into forn (forparcod, fortforcod) values (91001, 'RE'), (91002, 'TR'), (91003, 'RE'), (91004, 'RE') "
                                   "on conflict do nothing"));
    QPointer<TFormForn> j = abrir<TFormForn>();
    TPaginaRelacaoForn *r = j->PaginaRelacao;
    j->PageControl1->setCurrentWidget(r);

    // printing before any selection
    resp.responder(QStringLiteral("OK"));
    r->bbImprimir->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não há nada a ser impresso.")));

    // Joins the codes in the order of the list but keeps only 91001 to 91004, so suppliers left by
    // other tests do not change the result while the sorting can still be checked.
    auto codigos = [&] {
        QStringList c;
        for (int i = 0; i < r->QRelFor.quantidadeRegistros(); ++i) {
            const int n = r->QRelFor.valorNaPosicao(i, r->QRelFor.campo(QStringLiteral("parcod"))).toInt();
            if (n >= 91001 && n <= 91004) c << QString::number(n);
        }
        return c.join(u',');
    };
    r->bbSelecionar->click();
    // Without any choice made, the list holds active suppliers only. 91003 falls out as inactive
    // and 91004 for lack of a municipality.
    EXPECT_EQ(codigos(), QStringLiteral("91001,91002")) << "active suppliers by code";
    EXPECT_EQ(r->PanelQuantidade->text(), TextoQuantidadeFornecedores(r->QRelFor.quantidadeRegistros()));
    // Index 1 sorts by name and index 2 takes active and inactive alike, so ALFA, BETA and ZETA
    // come out as 91002, 91003 and 91001.
    r->ComboOrdenar->setCurrentIndex(1);
    r->ComboSituacao->setCurrentIndex(2);
    r->bbSelecionar->click();
    EXPECT_EQ(codigos(), QStringLiteral("91002,91003,91001")) << "every supplier with a municipality, by name";
    // the typed type is a value, never SQL
    r->EditTipo->setText(QStringLiteral("T'"));
    r->bbSelecionar->click();
    EXPECT_EQ(codigos(), QString());
    r->EditTipo->setText(QStringLiteral("TR"));
    r->bbSelecionar->click();
    EXPECT_EQ(codigos(), QStringLiteral("91002"));
    r->EditTipo->clear();
    // Selects again without a type, so the printing and the export below start from the wider
    // list.
    r->bbSelecionar->click();

    // printing: both layouts drawn to PDF files
    QTemporaryDir pasta;
    QStringList arquivos;
    // Visualizar is a static member shared by every page, so its value is kept here and put back
    // after printing. The replacement captures local variables by reference and must not outlive
    // this test.
    auto anterior = TPaginaRelacaoForn::Visualizar;
    TPaginaRelacaoForn::Visualizar = [&](QWidget *, const TDataSet &ds, const TCabecalhoRelacao &c) {
        EXPECT_EQ(c.quantidade, ds.quantidadeRegistros());
        EXPECT_TRUE(c.data.startsWith(QStringLiteral("CURITIBA, ")));
        // The number of files so far gives the name, so the first print goes to 0.pdf and the
        // second to 1.pdf in the temporary folder.
        const QString a = pasta.filePath(QString::number(arquivos.size()) + QStringLiteral(".pdf"));
        EXPECT_GE(GerarPDFRelacaoFornecedores(a, ds, c), 1);
        arquivos << a;
    };
    r->bbImprimir->click();
    // The second model uses the same data, so only the layout differs between the two files.
    r->ComboModelo->setCurrentIndex(1);
    r->bbImprimir->click();
    TPaginaRelacaoForn::Visualizar = anterior;
    // Shows that each of the two clicks reached the replaced viewer exactly once, since a print
    // that was refused would add no file.
    ASSERT_EQ(arquivos.size(), 2);
    for (const QString &a : arquivos) {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A PDF file begins with these five bytes, which is enough to tell that a document was
        // really written.
        EXPECT_TRUE(f.read(5) == "%PDF-");
    }

    // export to a text file on the desktop
    resp.responderCom([](QWidget *d) {
        // The radio button must be set before Ok is clicked, because Ok ends the dialog. The
        // second reply, queued after this one, is for the message that names the file.
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text().contains(QStringLiteral("texto"))) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    resp.responder(QStringLiteral("OK"));
    r->bbExportar->click();
    const QString mensagem = resp.ultimoTexto();
    const int i = mensagem.indexOf(QStringLiteral("Arquivo gerado: "));
    // Stops when the message has no file name, since the position would be -1 and the cut below
    // would yield a meaningless path.
    ASSERT_GE(i, 0) << mensagem.toStdString();
    // The text searched for is 16 characters long, including its final space, so the path starts
    // right after it.
    const QString arquivo = mensagem.mid(i + 16).trimmed();
    EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("Relacao_de_fornecedores ")));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("ALFA BEBIDAS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Fornecedor;Descrição;")));
    f.close();
    // The export is written outside the temporary folder and would stay behind, so it is removed
    // by hand. It is closed first because Windows does not delete an open file.
    QFile::remove(arquivo);
    delete j;
}

TEST(RelacaoFornecedoresTest, DataPorExtensoDoMunicipio)
{
    // The day always takes two digits, so 5 becomes 05, and the month is written out in
    // Portuguese.
    EXPECT_EQ(DataRelacao(QStringLiteral("CURITIBA"), QDate(2026, 3, 5)), QStringLiteral("CURITIBA, 05 de março de 2026"));
    const TConsultaRelacao c = MontarRelacaoFornecedores({QStringLiteral("re"), TSituacaoRelacao::Inativo, TOrdemRelacao::Descricao});
    // The type goes in as re and comes out as the argument RE, so it is turned into upper case and
    // kept out of the SQL text. The situation, by contrast, is written into the text as a fixed
    // condition.
    EXPECT_EQ(c.argumentos, QVariantList{QStringLiteral("RE")});
    EXPECT_TRUE(c.sql.contains(QStringLiteral(" and parsit = 'I' ")));
    EXPECT_TRUE(c.sql.trimmed().endsWith(QStringLiteral("order by pardes")));
}

} // namespace

// Leaving the CEP fills the address from the postal-code service; leaving a new 14-digit
// CNPJ offers the registry lookup once.
class FormFornConsultasTest : public FormFornTest {};

TEST_F(FormFornConsultasTest, CEPPreencheEnderecoECNPJNovoOfereceAConsulta)
{
    auto &resp = RespondedorDialogos::instancia();
    ServidorHttpStub stub;
    // The addresses of both services are read from the user's settings, so pointing them to the
    // local stub keeps the test independent of the network.
    GravarRegistroUsuario(ChaveServidorCEP, stub.base());
    GravarRegistroUsuario(ChaveTempoLimiteCEP, QStringLiteral("3000"));
    GravarRegistroUsuario(ChaveServidorCNPJ, stub.base());
    stub.definir(QStringLiteral("/ws/01001000/xml/"),
                 RespostaStub::texto("<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep><logradouro>Praça da Sé</logradouro>"
                                     "<bairro>Sé</bairro><localidade>São Paulo</localidade><uf>SP</uf><ibge>3550308</ibge></xmlcep>",
                                     "application/xml"));
    // The service's code 3550308 is matched with this row, which is why the window later shows SAO
    // PAULO as stored here and not the accented name in the reply.
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (3550308, 'SAO PAULO', 'SP') on conflict do nothing"));

    QPointer<TFormForn> j = abrir<TFormForn>();
    Clicar(j, "tbNovo");
    // The spy is created before the field is left, so that the signal cannot be missed. The reply
    // arrives through the event loop, which the wait below keeps running for up to five seconds.
    QSignalSpy concluida(j.data(), &TFormForn::consultaCEPConcluida);
    j->DBEditCEP->setFocus();
    Digitar(j->DBEditCEP, QStringLiteral("01001000"));
    j->DBEditRua->setFocus();
    ASSERT_TRUE(concluida.wait(5000));
    EXPECT_TRUE(concluida.takeFirst().at(0).toBool());
    // The service's texts are stored in upper case with their accents kept.
    EXPECT_EQ(j->DM->QueryPar.campo(QStringLiteral("parrua")).texto(), QStringLiteral("PRAÇA DA SÉ"));
    EXPECT_EQ(j->DM->QueryPar.campo(QStringLiteral("parbai")).texto(), QStringLiteral("SÉ"));
    EXPECT_EQ(j->DM->QueryPar.campo(QStringLiteral("parmuncod")).inteiro(), 3550308);
    EXPECT_EQ(j->EditMunDes->text(), QStringLiteral("SAO PAULO"));

    // the street is typed now: leaving a changed CEP asks nothing
    const int pedidos = stub.pedidos().size();
    j->DBEditCEP->setFocus();
    j->DBEditCEP->selectAll();
    Digitar(j->DBEditCEP, QStringLiteral("01001001"));
    j->DBEditRua->setFocus();
    // A request would reach the stub only through the event loop, so the test gives it some time
    // before concluding that none was sent.
    QTest::qWait(100);
    EXPECT_EQ(stub.pedidos().size(), pedidos);

    // a new CNPJ typed and left opens the registry lookup; leaving again does not
    QString titulo;
    // Records which window opened and then gives it up with Escape, so the document stays as typed
    // and no query is made.
    resp.responderCom([&titulo](QWidget *d) {
        titulo = d->objectName();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    j->DBEditParCNPJCPF->setFocus();
    Digitar(j->DBEditParCNPJCPF, QStringLiteral("11222333000181"));
    j->DBEditParDes->setFocus();
    // The lookup may open only once pending events run, so they are processed before the title is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(titulo, QStringLiteral("FormConsultaCNPJReceita2"));
    // No reply is left waiting, so the one queued above was used by the lookup.
    EXPECT_EQ(resp.pendentes(), 0);
    Reativar(j);
    // Enters and leaves the unchanged document with no reply queued. A second lookup would then be
    // counted as an unexpected dialog.
    j->DBEditParCNPJCPF->setFocus();
    j->DBEditParDes->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(resp.naoEsperados(), 0);

    // closed without saving
    resp.responder(QStringLiteral("Não"));
    // The insert is still open, so closing asks a question, and the reply queued above leaves the
    // supplier unsaved.
    j->close();
}
