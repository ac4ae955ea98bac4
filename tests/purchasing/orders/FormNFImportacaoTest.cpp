// The import entry window offscreen: a declaration imported into a new invoice, its items
// mapped through the imported item dialog (whose confirmation needs every field), the
// refusals of "Importar XML", and the declaration already used.
#include "NotaImportacaoTeste.h"

#include "purchasing/orders/importacao/FormNFImportacao.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QFile>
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
    f->close();
}

} // namespace
