// The import entry window offscreen: a declaration imported into a new invoice, its items
// mapped through the imported item dialog (whose confirmation needs every field), the
// refusals of "Importar XML", and the declaration already used.
#include "NotaImportacaoTeste.h"

#include "purchasing/orders/importacao/FormNFImportacao.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class FormNFImportacaoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        RespondedorDialogos::instancia().limpar();
        for (const char *sql : {
                 "insert into par (parcod, pardes, parfan) values (2850, 'IMPORTADORA JANELA', 'IMP'), (2851, 'NINGBO TOOLS', 'NINGBO'), "
                 "(2852, 'COMPRADOR', 'C')",
                 "insert into forn (forparcod) values (2851)",
                 "insert into emp (empparcod) values (2850)",
                 "insert into pro (procod, prodes, proref) values (28501, 'PARAFUSO', 'P-1')",
                 "insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispentr) values (28501, 28501, 'CAIXA 100', 'CX', 100, 'S')",
                 "insert into est (estempparcod, estprocod) values (2850, 28501)",
                 "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod, fpemult) values (2851, 2850, 28501, 100)",
                 "insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcv, opnfsit, opnfesp) values "
                 "(28510, 'IMPORTACAO', 'GC', 'E', 'IM', 'S', 'S', 'A', 'NF'), (28511, 'IMPORTACAO GERENCIAL', 'G', 'E', 'IM', 'S', 'S', 'A', 'NF')"})
            ExecutarComando(QString::fromUtf8(sql));
        EmpresaAtual = 2850;
        ParceiroUsuarioLogado = 2852;
        UsuarioLogado = QStringLiteral("nfimp2850");
        DarDireitos(UsuarioLogado, QStringLiteral("formnfimport"), true, true, true);
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        RespondedorDialogos::instancia().limpar();
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
    }
    static TFormNFImportacao *Nova(int operacao = 28510)
    {
        auto *f = new TFormNFImportacao;
        f->definirChaveMenu(QStringLiteral("formnfimport"));
        f->show();
        f->Novo();
        f->Cabecalho[QStringLiteral("nfopnfcod")]->setText(QString::number(operacao));
        f->Cabecalho[QStringLiteral("nfparcod")]->setText(QStringLiteral("2851"));
        return f;
    }
    QString arquivo(const QByteArray &conteudo, const QString &nome = QStringLiteral("DI2612345678.xml"))
    {
        QFile f(m_pasta.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        return f.fileName();
    }
    QTemporaryDir m_pasta;
};

TEST_F(FormNFImportacaoTest, DeclaracaoImportadaEItemAssociadoPeloDialogo)
{
    TFormNFImportacao *f = Nova();
    EXPECT_TRUE(f->tbImportar->isEnabled());
    f->ImportarArquivo(arquivo(di::LayoutA()));
    ASSERT_EQ(f->GridItens->rowCount(), 5);
    EXPECT_TRUE(f->Importado);
    EXPECT_EQ(f->GridItens->item(0, 3)->text(), QStringLiteral("PARAFUSO INOX M6"));
    EXPECT_EQ(f->Totais[QStringLiteral("nfivl")]->text(), QStringLiteral("6.524,00"));
    EXPECT_FALSE(f->tbImportar->isEnabled());
    // the dialog refuses a confirmation without the clearance data, then maps the item
    RespondedorDialogos::instancia().responderCom([](QWidget *w) {
        auto *d = qobject_cast<TFormNFImportacaoIncluiItem *>(w);
        ASSERT_TRUE(d);
        d->EditProCod->setText(QStringLiteral("28501"));
        d->SairProduto();
        EXPECT_EQ(d->EditUveCod->text(), QStringLiteral("28501"));
        EXPECT_EQ(d->EditMult->text(), QStringLiteral("100"));
        for (auto [e, t] : {std::pair{d->EditCFOP, "3102"}, {d->EditCST, "100"}, {d->EditCSTIPI, "00"}, {d->EditCSTPisCofins, "50"}, {d->EditCodExport, "NINGBO"}})
            e->setText(QString::fromLatin1(t));
        RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
        EXPECT_FALSE(d->Confirmar());
        d->ComboUF->setCurrentIndex(25);
        d->EditLocal->setText(QStringLiteral("SANTOS"));
        d->EditData->setText(QStringLiteral("02/12/2026"));
        d->bbOK->click();
    });
    f->AssociarProdutoItem(0);
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().join(u'|').contains(QStringLiteral("Informe a UF de desembaraço aduaneiro")));
    const TLinhaImp &i = f->DM.Itens[0];
    EXPECT_EQ(IntImp(i, QStringLiteral("nfiprocod")), 28501);
    EXPECT_EQ(TxtImp(i, QStringLiteral("nfiimpufdesembaraco")), QStringLiteral("SP"));
    EXPECT_EQ(i.value(QStringLiteral("nfiimpdtdesembaraco")).toDate(), QDate(2026, 12, 2));
    EXPECT_EQ(f->UltimaDeclaracao.local, QStringLiteral("SANTOS"));
    EXPECT_EQ(f->GridItens->item(0, 0)->text(), QStringLiteral("28501"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    f->close();
}

TEST_F(FormNFImportacaoTest, ImportarXMLRecusasEArquivoJaUsado)
{
    // a bad file enters nothing
    TFormNFImportacao *f = Nova();
    EXPECT_THROW(f->ImportarArquivo(arquivo(QByteArray("<ListaDeclaracoes><declaracaoImportacao>"), QStringLiteral("ruim.xml"))), Excecao);
    EXPECT_EQ(f->GridItens->rowCount(), 0);
    EXPECT_TRUE(TxtImp(f->DM.NF, QStringLiteral("nfarquivoxml")).isEmpty());
    // a name already on a live invoice
    ExecutarComando(QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfarquivoxml) values "
                                   "(2850, 2851, 12, '1', 'NA', 28510, 'x.xml')"));
    try {
        f->ImportarArquivo(arquivo(di::LayoutA(), QStringLiteral("x.xml")));
        ADD_FAILURE() << "importou";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("O arquivo: \"x.xml\" já foi utilizado na nota fiscal número: 12"));
    }
    EXPECT_EQ(f->GridItens->rowCount(), 0);
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    f->close();
}

// The window's look and keys: disabled in the button face while only consulting; typing, the
// inputs white and the descriptions (and the purchase order) in the information colour; Enter
// moves on, letters become capitals without accents, the apostrophe is dropped, the product
// code takes digits in mode "Pro."; Esc gives up what is typed when confirmed and otherwise
// closes; closing while typing asks to save first.
TEST_F(FormNFImportacaoTest, CoresTecladoEscEFechamento)
{
    auto &r = RespondedorDialogos::instancia();
    auto *f = new TFormNFImportacao;
    f->definirChaveMenu(QStringLiteral("formnfimport"));
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QLineEdit *frete = f->Cabecalho[QStringLiteral("nfvlfrete")], *pedido = f->Cabecalho[QStringLiteral("nfpccod")];
    const auto fundo = [](QWidget *w) { return w->palette().color(QPalette::Base); };
    for (QWidget *w : std::initializer_list<QWidget *>{frete, f->EditForDes, pedido, f->Item[QStringLiteral("nfivl")], f->Edit6, f->Mnfobs, f->cbDIUF})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(fundo(frete), frete->palette().color(QPalette::Button));
    EXPECT_EQ(fundo(f->cbDIUF), f->cbDIUF->palette().color(QPalette::Button));
    const auto rotulos = f->PageControl->widget(0)->findChildren<QLabel *>();
    ASSERT_FALSE(rotulos.isEmpty());
    EXPECT_FALSE(rotulos.first()->isEnabled());
    f->Novo();
    for (QWidget *w : std::initializer_list<QWidget *>{frete, f->Item[QStringLiteral("nfivl")], f->Edit6, f->Mnfobs, f->cbDIUF}) {
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_EQ(fundo(w), QColor(Qt::white)) << w->objectName().toStdString();
    }
    for (QLineEdit *e : {f->EditForDes, f->EditOpNFDes, pedido}) {
        EXPECT_TRUE(e->isEnabled());
        EXPECT_EQ(fundo(e), CorInfoBk) << e->objectName().toStdString();
    }
    EXPECT_TRUE(rotulos.first()->isEnabled());
    EXPECT_FALSE(f->bbPed->isEnabled());
    // typing: capitals without accents, no apostrophe; Enter moves to the next control
    f->PageControl->setCurrentIndex(1);
    f->Edit6->setFocus();
    ASSERT_TRUE(f->Edit6->hasFocus());
    // (accented letters typed as a keyboard sends them: no key code, the character's text)
    const auto digitar = [](QWidget *w, const QString &letra) { QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, letra, Qt::NoModifier); };
    QTest::keyClicks(f->Edit6, QStringLiteral("s"));
    digitar(f->Edit6, QStringLiteral("é"));
    QTest::keyClicks(f->Edit6, QStringLiteral("'"));
    digitar(f->Edit6, QStringLiteral("ç"));
    EXPECT_EQ(f->Edit6->text(), QStringLiteral("SEC"));
    f->Edit6->clear();
    QTest::keyClick(f->Edit6, Qt::Key_Return);
    EXPECT_TRUE(f->MKDEmi->hasFocus());
    // within the expense panel what is typed stays; leaving the panel clears it
    f->Edit5->setText(QStringLiteral("123"));
    f->Edit9->setFocus();
    EXPECT_EQ(f->Edit5->text(), QStringLiteral("123"));
    f->PageControl->setCurrentIndex(2);
    QLineEdit *produto = f->Item[QStringLiteral("nfiprocod")];
    produto->setFocus();
    EXPECT_TRUE(f->Edit5->text().isEmpty());
    QTest::keyClicks(produto, QStringLiteral("2x8"));
    EXPECT_EQ(produto->text(), QStringLiteral("28"));
    produto->clear();
    // Esc: "No" keeps the invoice being typed, "Yes" gives it up
    f->Item[QStringLiteral("nfiqtde")]->setFocus();
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(f->Item[QStringLiteral("nfiqtde")], Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_TRUE(f->editando());
    r.responder(QStringLiteral("Sim"));
    QTest::keyClick(f->Item[QStringLiteral("nfiqtde")], Qt::Key_Escape);
    EXPECT_FALSE(f->editando());
    EXPECT_FALSE(frete->isEnabled());
    // closing while typing: Cancel stays
    f->Novo();
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->editando());
    // No discards and closes
    const QPointer<TFormNFImportacao> janela(f);
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(janela && janela->isVisible());
}

// In the imported item dialog Enter moves to the next control and confirms nothing; Esc closes
// it unconfirmed.
TEST_F(FormNFImportacaoTest, DialogoDoItemEnterAvancaEscCancela)
{
    TFormNFImportacao *f = Nova();
    f->ImportarArquivo(arquivo(di::LayoutA()));
    bool avancou = false, aberto = false;
    RespondedorDialogos::instancia().responderCom([&](QWidget *w) {
        auto *d = qobject_cast<TFormNFImportacaoIncluiItem *>(w);
        ASSERT_TRUE(d);
        d->EditCST->setFocus();
        ASSERT_EQ(d->focusWidget(), d->EditCST);
        QTest::keyClick(d->EditCST, Qt::Key_Return);
        avancou = d->focusWidget() != d->EditCST;
        aberto = d->isVisible() && !d->Confirmado;
        QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
    });
    f->AssociarProdutoItem(0);
    EXPECT_TRUE(avancou);
    EXPECT_TRUE(aberto);
    EXPECT_EQ(IntImp(f->DM.Itens[0], QStringLiteral("nfiprocod")), 0);
    f->DM.Estado = TDMImportacao::TEstado::Consulta;
    f->close();
}

// Saving with the focus still in a code edit (the toolbar takes no focus) checks that code
// first: a supplier that does not exist stops the save.
TEST_F(FormNFImportacaoTest, GravarComCodigoInexistenteNoFoco)
{
    auto &r = RespondedorDialogos::instancia();
    TFormNFImportacao *f = Nova();
    QLineEdit *fornecedor = f->Cabecalho[QStringLiteral("nfparcod")];
    fornecedor->setText(QStringLiteral("999999"));
    fornecedor->setFocus();
    ASSERT_EQ(f->focusWidget(), fornecedor);
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Gravar());
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Código \"Fornecedor\" inexistente!")));
    EXPECT_TRUE(f->editando());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfempparcod = 2850")), 0);
    f->DM.Estado = TDMImportacao::TEstado::Consulta;
    f->close();
}

// Esc outside typing closes at once.
TEST_F(FormNFImportacaoTest, EscForaDaDigitacaoFecha)
{
    auto *f = new TFormNFImportacao;
    f->definirChaveMenu(QStringLiteral("formnfimport"));
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    QTest::keyClick(f->focusWidget() ? f->focusWidget() : static_cast<QWidget *>(f), Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(RespondedorDialogos::instancia().textos().isEmpty());
}

// The freight type cannot change while a freight expense note is typed and the company
// checks it (conf_critica_tfrete); any other note, or no check, lets it change.
TEST_F(FormNFImportacaoTest, TipoFreteComDespesaDeFrete)
{
    auto &r = RespondedorDialogos::instancia();
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfsit) values "
                                   "(28512, 'FRETE DA IMPORTACAO', 'G', 'E', 'CF', 'A'), (28513, 'DESPACHANTE', 'G', 'E', 'SE', 'A')"));
    struct Caso {
        const char *critica;
        int operacaoNota;
        bool recusa;
    };
    const Caso casos[] = {{"S", 28512, true}, {"S", 28513, false}, {"N", 28512, false}};
    TFormNFImportacao *f = Nova();
    for (const Caso &c : casos) {
        ExecutarComando(QStringLiteral("insert into conf (confempparcod, conf_critica_tfrete) values (2850, :0) "
                                       "on conflict (confempparcod) do update set conf_critica_tfrete = excluded.conf_critica_tfrete"),
                        QString::fromLatin1(c.critica));
        {
            const QSignalBlocker b1(f->rbCIF), b2(f->rbFOB);
            f->rbCIF->setChecked(true);
        }
        f->DM.Despesas = {TLinhaImp{{QStringLiteral("nfodopnfcod"), c.operacaoNota}, {QStringLiteral("nfodforparcod"), 2851}}};
        if (c.recusa) r.responder(QStringLiteral("OK"));
        f->rbFOB->setChecked(true);
        EXPECT_EQ(f->rbCIF->isChecked(), c.recusa) << c.critica << c.operacaoNota;
        if (c.recusa) {
            EXPECT_TRUE(r.ultimoTexto().endsWith(
                QStringLiteral("O Tipo de Frete não pode ser alterado quando existe uma despesa do tipo frete em \"Outras Despesas.\"")));
        }
    }
    // no expense note: free
    f->DM.Despesas.clear();
    {
        const QSignalBlocker b1(f->rbCIF), b2(f->rbFOB);
        f->rbCIF->setChecked(true);
    }
    ExecutarComando(QStringLiteral("update conf set conf_critica_tfrete = 'S' where confempparcod = 2850"));
    f->rbFOB->setChecked(true);
    EXPECT_TRUE(f->rbFOB->isChecked());
    f->DM.Estado = TDMImportacao::TEstado::Consulta;
    f->close();
}

// An operation that requires a purchase order checks each instalment against the order's
// terms: no order, a due date off the term (the question; Yes adds it), a position the order
// does not have (term 0, today expected).
TEST_F(FormNFImportacaoTest, ParcelaConfrontadaComOsPrazosDoPedido)
{
    auto &r = RespondedorDialogos::instancia();
    for (const char *sql : {"insert into opnf (opnfcod, opnfdes, opnfsta, opnfnat, opnftopnfcod, opnfcpr, opnfcped, opnfcv, opnfsit, opnfesp) values "
                            "(28514, 'IMPORTACAO COM PEDIDO', 'G', 'E', 'IM', 'S', 'S', 'S', 'A', 'NF')",
                            "insert into tc (tccod, tcdes) values (2850, 'BOLETO')",
                            "insert into pcpg (pcpgpcempparcod, pcpgpccod, pcpgcod, pcpgpz) values (2850, 28520, 1, 30), (2850, 28520, 2, 28)"})
        ExecutarComando(QString::fromUtf8(sql));
    TFormNFImportacao *f = Nova(28514);
    const QDate hoje = DataHoraServidor().date();
    const auto parcela = [f](int numero, int dias) {
        f->Edit1->setText(QString::number(numero));
        f->EditTCCod->setText(QStringLiteral("2850"));
        f->Edit2->setText(QStringLiteral("100,00"));
        f->MkVenc->setText(QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")));
        f->IncluirParcela();
    };
    try {
        parcela(1, 30);
        ADD_FAILURE() << "sem pedido";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Informe o pedido da nota."));
    }
    EXPECT_TRUE(f->DM.Parcelas.isEmpty());
    f->Cabecalho[QStringLiteral("nfpccod")]->setText(QStringLiteral("28520"));
    parcela(1, 30);   // on the term: no question
    ASSERT_EQ(f->DM.Parcelas.size(), 1);
    r.responder(QStringLiteral("Não"));
    parcela(2, 30);
    EXPECT_EQ(f->DM.Parcelas.size(), 1);
    const QString dmy = QStringLiteral("dd/MM/yyyy");
    const auto semCR = [](QString t) { return t.remove(u'\r'); };
    EXPECT_TRUE(semCR(r.ultimoTexto()).endsWith(semCR(QStringLiteral("Prazo informado no pedido: 28 dia(s).\r\nVencimento previsto de acordo com a data de emissão da NF: ") +
                                   hoje.addDays(28).toString(dmy) + QStringLiteral("\r\nVencimento informado nas condições de pagamento da NF: ") +
                                   QDate::currentDate().addDays(30).toString(dmy) +
                                   QStringLiteral("\r\nData de vencimento não confere com a negociação do pedido.\r\nDeseja continuar com a entrada mesmo assim?"))));
    r.responder(QStringLiteral("Sim"));
    parcela(2, 30);
    EXPECT_EQ(f->DM.Parcelas.size(), 2);
    // a number beyond the order's instalments: position 3, which the order lacks
    r.responder(QStringLiteral("Sim"));
    parcela(7, 40);
    EXPECT_TRUE(semCR(r.ultimoTexto()).contains(semCR(QStringLiteral("Prazo informado no pedido: 0 dia(s).\r\nVencimento previsto de acordo com a data de emissão da NF: ") +
                                                      hoje.toString(dmy))));
    EXPECT_EQ(f->DM.Parcelas.size(), 3);
    f->DM.Estado = TDMImportacao::TEstado::Consulta;
    f->close();
}

// A typed item takes, when its value is left, the taxes of the last entry of the product from
// the supplier scaled to the value, and the declaration of the last typed item; an item of a
// declaration (imported) keeps what it has.
TEST_F(FormNFImportacaoTest, ValorDigitadoSugereTributosDaUltimaEntrada)
{
    for (const char *sql : {"insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdtemi) values "
                            "(285101, 2850, 2851, 9, '1', 'SA', 28510, current_date - 5)",
                            "insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfiseq, nfiprocod, nfiuvecod, nfiqtde, nfivl, nficfopcod, nficstcod, "
                            "nficstipicod, nfialiqicms, nfibcicms, nfialiqipi, nfiimpdecimportnum) values "
                            "(285101, 2850, 2851, 1, 28501, 28501, 1, 400, 3102, '100', '49', 18, 400, 10, 'DI1')"})
        ExecutarComando(QString::fromUtf8(sql));
    TFormNFImportacao *f = Nova();
    f->UltimaDeclaracao.numero = QStringLiteral("2612345678");
    f->UltimaDeclaracao.local = QStringLiteral("SANTOS");
    f->UltimaDeclaracao.uf = QStringLiteral("SP");
    f->Item[QStringLiteral("nfiprocod")]->setText(QStringLiteral("28501"));
    f->EditUveCod->setText(QStringLiteral("28501"));
    f->Item[QStringLiteral("nfivl")]->setText(QStringLiteral("1.000,00"));
    f->SugerirTributacaoItem();
    const QList<std::pair<const char *, const char *>> esperado{{"nficfopcod", "3102"},     {"nficstcod", "100"},   {"nfialiqicms", "18,00"},
                                                                {"nfibcicms", "1000,00"},   {"nfivlicms", "180,00"}, {"nficstipicod", "49"},
                                                                {"nfiimpdecimportnum", "2612345678"}, {"nfiimplocaldesembaraco", "SANTOS"}};
    for (const auto &[coluna, texto] : esperado) EXPECT_EQ(f->Item[QString::fromLatin1(coluna)]->text(), QString::fromUtf8(texto)) << coluna;
    EXPECT_EQ(f->cbDIUF->currentText(), QStringLiteral("SP"));
    // leaving the ICMS base recomputes its value; not for a declaration's item
    f->Item[QStringLiteral("nfibcicms")]->setText(QStringLiteral("500,00"));
    emit f->Item[QStringLiteral("nfibcicms")]->editingFinished();
    EXPECT_EQ(f->Item[QStringLiteral("nfivlicms")]->text(), QStringLiteral("90,00"));
    f->Importado = true;
    f->Item[QStringLiteral("nficfopcod")]->clear();
    f->SugerirTributacaoItem();
    EXPECT_TRUE(f->Item[QStringLiteral("nficfopcod")]->text().isEmpty());
    f->Item[QStringLiteral("nfibcicms")]->setText(QStringLiteral("100,00"));
    emit f->Item[QStringLiteral("nfibcicms")]->editingFinished();
    EXPECT_EQ(f->Item[QStringLiteral("nfivlicms")]->text(), QStringLiteral("90,00"));
    f->DM.Estado = TDMImportacao::TEstado::Consulta;
    f->close();
}

// The codes of a search dialog's first column; the dialog then chosen from (by a description
// typed in its grid) or given up.
std::function<void(QWidget *)> ListaImpItem(QStringList &codigos, const QString &escolha = {})
{
    return [&codigos, escolha](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        const QAbstractItemModel *m = f->DBGridB->model();
        codigos.clear();
        for (int l = 0; l < m->rowCount(); ++l) codigos << m->index(l, 0).data().toString().trimmed();
        if (escolha.isEmpty()) f->reject();
        else EscolherNaLista(escolha)(d);
    };
}

void ReativarImp(QWidget *janela)
{
    QApplication::setActiveWindow(janela);
    EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
}

// A click in the edit, its text erased from the end and the new one typed.
void DigitarImpItem(QLineEdit *e, const QString &texto)
{
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_End);
    for (qsizetype k = e->text().size(); k > 0; --k) QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, texto);
}

// The item panel's tax codes, typed as the user types them: each valid code is described when
// left, an unknown one (or one outside its list: an IPI CST from 50, a PIS/COFINS CST of an
// exit or of another regime, a CFOP of another origin) opens the list instead and stays
// undescribed, and each list opens from its button and from a blank. The CFOP's origin comes
// from the supplier (abroad: "F") even when the CFOP was never typed; without a supplier its
// button refuses.
TEST_F(FormNFImportacaoTest, CodigosFiscaisDoItemDescritosListadosERecusados)
{
    auto &r = RespondedorDialogos::instancia();
    for (const char *sql : {
             "insert into mun (muncod, mundes, munufsigla) values (2850, 'SAO PAULO IMP', 'SP'), (2851, 'EXTERIOR IMP', 'EX') on conflict do nothing",
             "update par set parmuncod = parcod where parcod in (2850, 2851)",
             "insert into regtrib (regtribcod, regtribdes) values (285, 'REGIME IMP'), (286, 'OUTRO REGIME IMP') on conflict do nothing",
             "update emp set empregtribcod = 285 where empparcod = 2850",
             "insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_descricao, cstpiscofins_nat) values "
             "(285, '50', 'IMP CREDITO VINCULADO', 'E'), (285, '70', 'IMP AQUISICAO SEM CREDITO', 'A'), (285, '01', 'IMP SAIDA TRIBUTAVEL', 'S'), "
             "(286, '98', 'IMP OUTRO REGIME', 'E') on conflict do nothing",
             "insert into cfop (cfopcod, cfopdes, cfopnat, cfoporig) values (3102, 'IMP COMPRA PARA COMERCIALIZACAO', 'E', 'F'), "
             "(1102, 'IMP COMPRA NO ESTADO', 'E', 'E'), (2102, 'IMP COMPRA DE OUTRO ESTADO', 'E', 'I'), (7102, 'IMP EXPORTACAO', 'S', 'F') "
             "on conflict (cfopcod) do update set cfopdes = excluded.cfopdes, cfopnat = excluded.cfopnat, cfoporig = excluded.cfoporig"})
        ExecutarComando(QString::fromUtf8(sql));
    auto *f = new TFormNFImportacao;
    f->definirChaveMenu(QStringLiteral("formnfimport"));
    AtivarJanela(f);
    f->Novo();
    const auto pagina = [f](const QString &titulo) {
        for (int k = 0; k < f->PageControl->count(); ++k)
            if (f->PageControl->tabText(k) == titulo) f->PageControl->setCurrentIndex(k);
    };
    const auto botao = [f](const char *nome) { return f->findChild<QPushButton *>(QString::fromLatin1(nome)); };
    const auto descricao = [f](const char *nome) { return f->findChild<QLineEdit *>(QString::fromLatin1(nome)); };
    QLineEdit *cfop = f->Item[QStringLiteral("nficfopcod")];

    // no supplier yet: the CFOP button warns and clears the CFOP
    pagina(QStringLiteral("Itens"));
    DigitarImpItem(cfop, QStringLiteral("3102"));
    r.responder(QStringLiteral("OK"));
    QTest::mouseClick(botao("bbCFOP"), Qt::LeftButton);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("\nInforme o fornecedor desta nota fiscal."))) << r.textos().join(u'|').toStdString();
    EXPECT_TRUE(cfop->text().isEmpty());
    ReativarImp(f);

    // operation and a supplier abroad typed in the header
    pagina(QStringLiteral("Notas Fiscais"));
    DigitarImpItem(f->Cabecalho[QStringLiteral("nfopnfcod")], QStringLiteral("28510"));
    QTest::keyClick(f->Cabecalho[QStringLiteral("nfopnfcod")], Qt::Key_Tab);
    DigitarImpItem(f->Cabecalho[QStringLiteral("nfparcod")], QStringLiteral("2851"));
    QTest::keyClick(f->Cabecalho[QStringLiteral("nfparcod")], Qt::Key_Tab);
    ASSERT_EQ(f->EditForDes->text(), QStringLiteral("NINGBO TOOLS")) << r.textos().join(u'|').toStdString();
    pagina(QStringLiteral("Itens"));
    ReativarImp(f);

    // the CFOP's list, never typed in: origin "F" only
    QStringList lista;
    r.responderCom(ListaImpItem(lista, QStringLiteral("IMP COMPRA PARA")));
    QTest::mouseClick(botao("bbCFOP"), Qt::LeftButton);
    EXPECT_TRUE(lista.contains(QStringLiteral("3102"))) << lista.join(u' ').toStdString();
    for (const char *fora : {"1102", "2102", "7102"}) EXPECT_FALSE(lista.contains(QString::fromLatin1(fora))) << fora;
    EXPECT_EQ(cfop->text(), QStringLiteral("3102"));
    EXPECT_EQ(descricao("EditCFOPDes")->text(), QStringLiteral("IMP COMPRA PARA COMERCIALIZACAO"));
    ReativarImp(f);

    // the CSOSN is kept hidden; shown here to be typed
    for (QWidget *w : std::initializer_list<QWidget *>{f->Item[QStringLiteral("nficsosncod")], botao("bbCSOSN"), descricao("EditCSOSNDes")}) w->show();
    const struct {
        const char *caso, *coluna, *botao, *descricao, *valido, *textoValido, *desconhecido, *escolha;
        std::function<void(const QStringList &)> conferirLista;
    } casos[] = {
        {"CFOP", "nficfopcod", "bbCFOP", "EditCFOPDes", "3102", "IMP COMPRA PARA COMERCIALIZACAO", "1102", "IMP COMPRA PARA",
         [](const QStringList &l) { EXPECT_FALSE(l.contains(QStringLiteral("1102"))); }},
        {"CST ICMS", "nficstcod", "bbCST", "EditCSTDes", "100", "TRIBUTADA INTEGRALMENTE", "999", "ISENTA",
         [](const QStringList &l) {
             EXPECT_FALSE(l.isEmpty());
             for (const QString &c : l) EXPECT_EQ(c.size(), 3) << c.toStdString();
         }},
        {"CST IPI", "nficstipicod", "bbCSTIPI", "EditCSTIPIDes", "49", "OUTRAS ENTRADAS", "50", "ENTRADA ISENTA",
         [](const QStringList &l) {
             EXPECT_TRUE(l.contains(QStringLiteral("49")));
             for (const QString &c : l) EXPECT_LT(c.toInt(), 50) << c.toStdString();
         }},
        {"CST PIS/COFINS", "nficstpiscofinscod", "bbCSTPisCofins", "EditCSTPisCofinsDes", "70", "IMP AQUISICAO SEM CREDITO", "01",
         "IMP CREDITO", [](QStringList l) {
             l.sort();
             EXPECT_EQ(l.join(u' '), QStringLiteral("50 70"));
         }},
        {"CSOSN", "nficsosncod", "bbCSOSN", "EditCSOSNDes", "101", "TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO", "999",
         "TRIBUTADA PELO SIMPLES NACIONAL SEM", [](const QStringList &l) { EXPECT_TRUE(l.contains(QStringLiteral("102"))); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QLineEdit *e = f->Item[QString::fromLatin1(c.coluna)];
        QLineEdit *d = descricao(c.descricao);
        ASSERT_TRUE(e && d && botao(c.botao));
        // a valid code described when left
        DigitarImpItem(e, QString::fromLatin1(c.valido));
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_EQ(d->text(), QString::fromUtf8(c.textoValido));
        ReativarImp(f);
        // an unknown one: the list instead, given up, nothing described
        DigitarImpItem(e, QString::fromLatin1(c.desconhecido));
        lista.clear();
        r.responderCom(ListaImpItem(lista));
        QTest::keyClick(e, Qt::Key_Tab);
        EXPECT_FALSE(lista.isEmpty());
        EXPECT_TRUE(d->text().isEmpty()) << d->text().toStdString();
        ReativarImp(f);
        // erased, then the button's list, chosen from
        DigitarImpItem(e, QString());
        r.responderCom(ListaImpItem(lista, QString::fromUtf8(c.escolha)));
        QTest::mouseClick(botao(c.botao), Qt::LeftButton);
        c.conferirLista(lista);
        EXPECT_FALSE(e->text().isEmpty());
        EXPECT_TRUE(d->text().startsWith(QString::fromUtf8(c.escolha))) << d->text().toStdString();
        ReativarImp(f);
        // a blank opens it too
        DigitarImpItem(e, QString());
        lista.clear();
        r.responderCom(ListaImpItem(lista));
        QTest::keyClick(e, Qt::Key_Space);
        c.conferirLista(lista);
        EXPECT_FALSE(lista.isEmpty());
        ReativarImp(f);
    }
    EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
    f->DM.Estado = TDMImportacao::TEstado::Consulta;
    f->close();
}

} // namespace
