// The import entry on the demo data, as a newcomer types it: the demo's import operation, the
// supplier of the imported goods, a declaration file, its first item mapped to the first
// product that supplier delivers, and an instalment; Esc then asks before giving it up.
#include "EstradaTeste.h"

#include "purchasing/orders/NotaImportacaoTeste.h"
#include "purchasing/orders/importacao/FormNFImportacao.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

class ImportacaoDemonstracaoTest : public EstradaTeste {};

TEST_F(ImportacaoDemonstracaoTest, DeclaracaoDoFornecedorImportadoComParcela)
{
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    DarDireitos(UsuarioLogado, QStringLiteral("formnfimport"), true, true, true);
    const int exportador = Contar(QStringLiteral("select forparcod from forn order by forparcod offset 1 limit 1"));
    const int produto = Contar(QStringLiteral("select min(fpeprocod) from fpe where fpeforparcod = :0 and fpeempparcod = 1"), exportador);
    ASSERT_GT(produto, 0);
    QTemporaryDir pasta;
    QFile xml(pasta.filePath(QStringLiteral("DI2612345678.xml")));
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write(di::LayoutA());
    xml.close();

    auto *f = new TFormNFImportacao;
    f->definirChaveMenu(QStringLiteral("formnfimport"));
    f->show();
    f->Novo();
    f->Cabecalho[QStringLiteral("nfopnfcod")]->setText(QStringLiteral("3102"));
    f->Cabecalho[QStringLiteral("nfparcod")]->setText(QString::number(exportador));
    f->ImportarArquivo(xml.fileName());
    ASSERT_EQ(f->GridItens->rowCount(), 5);

    r.responderCom([produto](QWidget *w) {
        auto *d = qobject_cast<TFormNFImportacaoIncluiItem *>(w);
        ASSERT_TRUE(d);
        d->EditProCod->setText(QString::number(produto));
        d->SairProduto();
        for (auto [e, t] : {std::pair{d->EditCFOP, "3102"}, {d->EditCST, "100"}, {d->EditCSTIPI, "00"}, {d->EditCSTPisCofins, "50"},
                            {d->EditCodExport, "NINGBO"}, {d->EditLocal, "SANTOS"}, {d->EditData, "02/12/2026"}})
            e->setText(QString::fromLatin1(t));
        d->ComboUF->setCurrentIndex(25);
        d->bbOK->click();
    });
    f->AssociarProdutoItem(0);
    EXPECT_EQ(IntImp(f->DM.Itens[0], QStringLiteral("nfiprocod")), produto);
    EXPECT_GT(IntImp(f->DM.Itens[0], QStringLiteral("nfiuvecod")), 0);

    // the demo operation creates payables and asks no purchase order: the instalment goes in
    f->Edit1->setText(QStringLiteral("1"));
    f->EditTCCod->setText(QString::number(PrimeiraCobranca()));
    f->Edit2->setText(QStringLiteral("100,00"));
    f->MkVenc->setText(QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    f->IncluirParcela();
    EXPECT_EQ(f->DM.Parcelas.size(), 1);
    EXPECT_EQ(f->LabelTotalParcelas->text(), QStringLiteral("Total Parcelas: 100,00"));

    // giving it up asks first; closing afterwards asks nothing
    r.responder(QStringLiteral("Não"));
    f->Desistir();
    EXPECT_TRUE(f->editando());
    r.responder(QStringLiteral("Sim"));
    f->Desistir();
    EXPECT_FALSE(f->editando());
    f->close();
    EXPECT_EQ(r.naoEsperados(), 0);
    EXPECT_EQ(r.pendentes(), 0);
}

} // namespace
