// The electronic fiscal book of the demo's previous month, asked as a new user asks it: the
// window opened from its menu key, the month and a folder chosen, "Gerar".
#include "estrada/EstradaTeste.h"

#include "books/lfpd/FormLivroEletronico.h"
#include "framework/db/AcessoServidor.h"
#include "shell/DespachoRotinas.h"
#include "support/RespondedorDialogos.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class LivroEletronicoDemonstracaoTest : public EstradaTeste {};

TEST_F(LivroEletronicoDemonstracaoTest, MesAnteriorDaDemonstracao)
{
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    QTemporaryDir programa, pasta;
    DefinirPastaPrograma(programa.path());
    ASSERT_TRUE(GarantirFornecedorSistemaDemonstracao());
    ASSERT_TRUE(AbrirRotinaPorChave(QStringLiteral("formlivro_eletronico")));
    QPointer<TFormLivro_Eletronico> j = FormLivro_Eletronico;
    ASSERT_FALSE(j.isNull());
    const QDate mes = QDate(DataHoraServidor().date().year(), DataHoraServidor().date().month(), 1).addMonths(-1);
    j->Dtinicio->setDate(mes);
    j->Dtfim->setDate(mes.addMonths(1).addDays(-1));
    j->EditLocal->setText(pasta.path());
    // any CFOP of the month the book does not take is asked about; the user goes on
    r.responderCom([](QWidget *d) {
        const QString t = RespondedorDialogos::textoVisivel(d);
        EXPECT_TRUE(t.contains(QStringLiteral("CFOPs não cadastrados"))) << t.toStdString();
        RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    });
    j->tbGerar->click();
    r.limpar();
    EXPECT_TRUE(j->Memo1->toPlainText().endsWith(QStringLiteral("Arquivo gerado com sucesso."))) << j->Memo1->toPlainText().toStdString();
    QFile f(QDir(pasta.path()).filePath(QStringLiteral("LE_") + mes.toString(QStringLiteral("ddMMyyyy")) + u'_'
                                        + mes.addMonths(1).addDays(-1).toString(QStringLiteral("ddMMyyyy")) + QStringLiteral(".txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int c020 = 0, canceladas = 0, e350 = 0, e020 = 0;
    for (const QByteArray &l : f.readAll().split('\n')) {
        if (l.startsWith("|C020|")) ++c020;
        if (l.startsWith("|C020|") && l.split('|').value(6) == "02") ++canceladas;
        if (l.startsWith("|E020|")) ++e020;
        if (l.startsWith("|E350|999|")) ++e350;
    }
    EXPECT_EQ(c020, 4);
    EXPECT_EQ(canceladas, 1);
    EXPECT_EQ(e020, 3);
    EXPECT_EQ(e350, 1);
    delete j.data();
    DefinirPastaPrograma(QString());
}

} // namespace
