// The electronic fiscal book window offscreen: the settings read on opening and written on
// closing, its controls, the two refusals, the CFOP question answered No, a generation with
// its progress memo, the installation's supplier data named when missing, and Esc.
#include "LFPDTeste.h"

#include "books/lfpd/ConfiguracaoLivroEletronico.h"
#include "books/lfpd/FormLivroEletronico.h"
#include "framework/db/AcessoServidor.h"
#include "framework/forms/FormsAbertos.h"
#include "support/RespondedorDialogos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Prepares a temporary program folder whose ini file holds the supplier data and the window's
// settings for March 2024. The tests open the window with abrir(), queue dialog answers before
// clicking, and then look at the last message, the settings or the generated file.
class FormLivroEletronicoTest : public LFPDTeste {
protected:
    void SetUp() override
    {
        LFPDTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        ASSERT_TRUE(m_programa.isValid());
        // The settings file is looked up in the program folder, so this must come before anything
        // is read or written. TearDown clears it again.
        DefinirPastaPrograma(m_programa.path());
        QSettings s(arquivoIni(), QSettings::IniFormat);
        const TDadosFornecedorSistema f = fornecedor();
        s.setValue(QStringLiteral("LivroEletronico/FornecedorNome"), f.nome);
        s.setValue(QStringLiteral("LivroEletronico/FornecedorCNPJ"), f.cnpj);
        s.setValue(QStringLiteral("LivroEletronico/FornecedorCPFTecnico"), f.cpfTecnico);
        s.setValue(QStringLiteral("LivroEletronico/FornecedorTelefone"), f.telefone);
        s.setValue(QStringLiteral("LivroEletronico/FornecedorEmail"), f.email);
        TConfiguracaoLivroEletronico c;
        c.inicio = QDate(2024, 3, 1);
        c.fim = QDate(2024, 3, 31);
        c.especie = QStringLiteral("NF");
        c.finalidade = 1;
        c.modeloNF = QStringLiteral("55");
        c.pasta = m_pasta.path();
        // Goes into the same ini file while s is still open. QSettings objects on one file in one
        // process share their values, so neither overwrites the other's keys.
        GravarConfiguracaoLivroEletronico(c);
    }
    void TearDown() override
    {
        // The two counts work together: no dialog appeared without a prepared answer, and no
        // prepared answer was left without its dialog.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        DefinirPastaPrograma(QString());
        LFPDTeste::TearDown();
    }
    // The ini file is named after the running executable, without its last suffix, inside the
    // program folder. It has to match the name the program works out, or the supplier data written
    // here would not be found.
    QString arquivoIni() const
    {
        return QDir(m_programa.path()).filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini"));
    }
    // Opens the window and waits until it is active, since the tests send it keys. The window is
    // deleted after closing, so callers keep it in a QPointer and not in a plain pointer.
    TFormLivro_Eletronico *abrir()
    {
        auto *j = new TFormLivro_Eletronico;
        RegistrarFormAberto(j);
        j->show();
        QApplication::setActiveWindow(j);
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        return j;
    }
    // The last message without its first line (the logged login).
    QString ultima() const
    {
        const QString t = resp.ultimoTexto();
        // The first line varies with the logged user, so it is removed before comparing. A message
        // with one line is returned whole.
        const int i = t.indexOf(u'\n');
        return i < 0 ? t : t.mid(i + 1);
    }
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
    QTemporaryDir m_programa;
};

TEST_F(FormLivroEletronicoTest, ControlesEConfiguracoes)
{
    QPointer<TFormLivro_Eletronico> j = abrir();
    // The global pointer follows the open window. It is checked again after closing, when it must
    // be null.
    EXPECT_EQ(FormLivro_Eletronico, j.data());
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Livro Eletrônico"));
    EXPECT_EQ(j->Dtinicio->date(), QDate(2024, 3, 1));
    EXPECT_EQ(j->Dtfim->date(), QDate(2024, 3, 31));
    EXPECT_EQ(j->EditEspecie->text(), QStringLiteral("NF"));
    EXPECT_EQ(j->EditEspecie->maxLength(), 6);
    EXPECT_EQ(j->ComboFinalidade->currentText(), QStringLiteral("01 - Remessa de arquivo substituto"));
    EXPECT_EQ(j->EditCodModeloNF->text(), QStringLiteral("55"));
    // SetUp gives no value for this field, so 01 is its default.
    EXPECT_EQ(j->EditCodModeloNFDev->text(), QStringLiteral("01"));
    EXPECT_EQ(j->EditLocal->text(), m_pasta.path());
    EXPECT_TRUE(j->EditLocal->isReadOnly());
    EXPECT_EQ(j->cbOpnfNat->currentText(), QStringLiteral("Todas"));
    EXPECT_FALSE(j->CBTare->isChecked());
    EXPECT_EQ(j->CBTare->text(), QStringLiteral("Gerar considerando benefício TARE"));
    EXPECT_EQ(j->bbLocal->toolTip(), QStringLiteral("Procurar Diretório"));
    EXPECT_EQ(j->tbGerar->toolTip(), QStringLiteral("Gera Arquivos Sintegra"));
    EXPECT_EQ(j->tbSair->toolTip(), QStringLiteral("Retorna"));
    EXPECT_EQ(j->PageControl->tabText(1), QStringLiteral("REGISTRO E360: APURAÇÃO DO ICMS"));
    EXPECT_TRUE(j->Edit06->text().isEmpty());
    EXPECT_TRUE(j->Memo1->isReadOnly());
    // typed in upper case
    j->EditEspecie->clear();
    QTest::keyClicks(j->EditEspecie, QStringLiteral("nfe"));
    EXPECT_EQ(j->EditEspecie->text(), QStringLiteral("NFE"));
    // "Entradas" is not kept: the next window takes every invoice
    j->cbOpnfNat->setCurrentIndex(1);
    j->Dtinicio->setDate(QDate(2024, 2, 1));
    j->ComboFinalidade->setCurrentIndex(0);
    // Esc closes and the settings are written
    j->EditEspecie->setFocus();
    QTest::keyClick(j->EditEspecie, Qt::Key_Escape);
    // A deferred deletion normally waits for the event loop, which does not run here. Sending
    // those events by hand destroys the window now, and the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(j.isNull());
    EXPECT_EQ(FormLivro_Eletronico, nullptr);
    // Read from the stored settings and not from the window, which no longer exists.
    const TConfiguracaoLivroEletronico c = LerConfiguracaoLivroEletronico();
    EXPECT_EQ(c.inicio, QDate(2024, 2, 1));
    EXPECT_EQ(c.especie, QStringLiteral("NFE"));
    EXPECT_EQ(c.finalidade, 0);
    QPointer<TFormLivro_Eletronico> k = abrir();
    EXPECT_EQ(k->cbOpnfNat->currentIndex(), 0);
    k->close();
}

TEST_F(FormLivroEletronicoTest, RecusasNaoGeramArquivo)
{
    QPointer<TFormLivro_Eletronico> j = abrir();
    // The start is still 1 March from the settings, so an end on 29 February puts the dates in the
    // wrong order.
    j->Dtfim->setDate(QDate(2024, 2, 29));
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("A data inicial deve ser anterior ou igual a data final."));
    // The dates are put right first, so the next refusal can come only from the folder.
    j->Dtfim->setDate(QDate(2024, 3, 31));
    j->EditLocal->setText(m_pasta.filePath(QStringLiteral("nao-existe")));
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    EXPECT_EQ(ultima(), QStringLiteral("Local Inexistente."));
    // the supplier of the system missing from the installation: named before anything is written
    j->EditLocal->setText(m_pasta.path());
    {
        // The inner block destroys the QSettings object, which writes the removal to the file
        // before the button is clicked.
        QSettings s(arquivoIni(), QSettings::IniFormat);
        s.remove(QStringLiteral("LivroEletronico/FornecedorCPFTecnico"));
    }
    resp.responder(QStringLiteral("OK"));
    j->tbGerar->click();
    // The message gives both the readable name and the ini key, so whoever installs the program
    // knows what to fill in.
    EXPECT_TRUE(ultima().contains(QStringLiteral("CPF do técnico responsável (LivroEletronico/FornecedorCPFTecnico)"))) << ultima().toStdString();
    EXPECT_FALSE(QFileInfo::exists(arquivoMarco()));
    j->close();
}

TEST_F(FormLivroEletronicoTest, GeraComMemoEPerguntaDoCFOP)
{
    inserirVendaECompra();
    // Adds an item to sale 2001 whose CFOP is not in the book's list. Without it no question would
    // be asked and the answer No would stay pending.
    ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nficfopcod, nfiprocod, nfiuvecod, nfiqtde, nfivl) "
                                   "values (2001, 501, 5401, 10, 1, 1, 10)"));
    QPointer<TFormLivro_Eletronico> j = abrir();
    j->Edit06->setText(QStringLiteral("100"));
    j->Edit09->setText(QStringLiteral("50"));
    resp.responder(QStringLiteral("Não"));
    j->tbGerar->click();
    EXPECT_TRUE(ultima().startsWith(QStringLiteral("CFOPs não cadastrados para Livro Eletrônico:"))) << ultima().toStdString();
    EXPECT_TRUE(ultima().contains(QStringLiteral("5401 :: ")));
    // Answering No must stop before the file is created. The same window then generates it on the
    // second click, so a refused run leaves it usable.
    EXPECT_FALSE(QFileInfo::exists(arquivoMarco()));
    resp.responder(QStringLiteral("Sim"));
    j->tbGerar->click();
    // Stops here if there is no file, since the checks below read its records.
    ASSERT_TRUE(QFileInfo::exists(arquivoMarco()));
    const QStringList memo = j->Memo1->toPlainText().split(u'\n');
    EXPECT_EQ(memo.first(), QStringLiteral("Gerando livro Eletrônico no período 01/03/2024 a 31/03/2024..."));
    EXPECT_TRUE(memo.contains(QStringLiteral("REGISTRO 0150: TABELA DE CADASTRO DO PARTICIPANTE")));
    EXPECT_EQ(memo.last(), QStringLiteral("Arquivo gerado com sucesso."));
    const QList<QByteArray> e360 = doRegistro(linhas(arquivoMarco()), "E360");
    ASSERT_EQ(e360.size(), 1);
    EXPECT_EQ(campo(e360[0], 13), "550,00");
    // purpose "01" from the settings
    EXPECT_EQ(campo(doRegistro(linhas(arquivoMarco()), "0000").value(0), 5), "01");
    // value(0) returns an empty line when the record is missing, so the comparison fails without
    // reading past the list. Combo index 1 from SetUp is written as 01.
    j->close();
}

} // namespace
