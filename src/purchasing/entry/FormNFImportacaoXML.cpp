// "Capturar XML" of the entry window: the file dialog, the coloured log and the screen
// refreshed from the entry the import filled.
#include "purchasing/entry/FormNF.h"

#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "purchasing/entry/ProgressoImportacao.h"
#include "purchasing/entry/ImportacaoXMLFornecedor.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTime>

// Imports a supplier's XML into the current entry and logs the run in colour.
// ImportarXMLFornecedor checks rights and the operation, reads the chosen file and hands its bytes
// to a local TImportacaoXMLFornecedor, which reports back through callbacks, RegistrarLogXML among
// them. The import works on *m_lanc, so the boxes and grids are redrawn from that object
// afterwards.
void TFormNF::RegistrarLogXML(const QString &texto, int tipo)
{
    QTextCharFormat letra;
    letra.setFontFamilies({QStringLiteral("Courier New")});
    letra.setForeground(tipo == TImportacaoXMLFornecedor::tlCritica ? QColor(Qt::red)
                        : tipo == TImportacaoXMLFornecedor::tlVerde  ? QColor(Qt::darkGreen)
                                                                     : QColor(Qt::black));
    // Only tlAviso changes the background, giving black on yellow; tlCritica is red and tlVerde
    // dark green, both on white.
    letra.setBackground(tipo == TImportacaoXMLFornecedor::tlAviso ? QColor(Qt::yellow) : QColor(Qt::white));
    QTextCursor c(RichEditXML->document());
    c.movePosition(QTextCursor::End);
    // The first message uses the block an empty document already has, so the log doesn't open with
    // a blank line.
    if (!RichEditXML->document()->isEmpty()) c.insertBlock();
    c.insertText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(": ") + texto, letra);
    RichEditXML->verticalScrollBar()->setValue(RichEditXML->verticalScrollBar()->maximum());
}

void TFormNF::ImportarXMLFornecedor()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (!m_editando) return;
    TImportacaoXMLFornecedor importacao(*m_lanc);
    try {
        // Checked before the file dialog, so the user isn't asked for a file that can't be
        // imported yet. An ErroCaixaEntrada also moves the focus to the operation box.
        importacao.ValidarOperacao();
    } catch (const ErroCaixaEntrada &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        DBEditOPNFCod->setFocus();
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Selecione o arquivo a importar"), QString(),
                                                      QStringLiteral("NFe (*.XML *.xml)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (nome.isEmpty()) return;
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        MostrarMensagem(QStringLiteral("Não foi possível abrir o arquivo ") + nome, tmAdvertencia);
        return;
    }
    // never more than the limit in memory: a larger file is refused by its size
    const QByteArray xml = arquivo.read(TamanhoMaximoNFeFornecedor + 1);
    RichEditXML->clear();
    importacao.Registrar = [this](const QString &t, int k) { RegistrarLogXML(t, k); };
    importacao.Avisar = [](const QString &t) { MostrarMensagem(t, tmAdvertencia); };
    importacao.Confirmar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    LigarProgressoImportacao(pBImportar, importacao);
    // Hides the bar on every way out, including an exception that isn't an Excecao. The explicit
    // hiding further down is still needed, because this destructor runs only after the message
    // boxes have closed.
    struct EsconderProgresso {
        QProgressBar *p;
        ~EsconderProgresso() { p->setVisible(false); }
    } esconde{pBImportar};
    bool importado = false;
    QString erro;
    try {
        importado = importacao.Importar(xml);
    } catch (const Excecao &e) {
        // The text is kept rather than shown here, so that the bar is finished first.
        erro = e.mensagem();
    }
    // the run is over: the bar ends and goes away before any message
    pBImportar->setValue(pBImportar->maximum());
    pBImportar->setVisible(false);
    if (!erro.isEmpty()) {
        // The import may have changed the entry before it failed, so the screen is redrawn before
        // the error appears.
        mostrarCabecalho();
        mostrarItens();
        mostrarParcelas();
        mostrarTotais();
        MostrarMensagem(erro, tmAdvertencia);
        return;
    }
    if (!importado) {
        MostrarMensagem(TImportacaoXMLFornecedor::MensagemCriticas(), tmInformacao);
        return;
    }
    // Replaces the list instead of adding to it, so it holds just this file.
    m_xmlsImportados = {importacao.Arquivo()};
    EditCNPJ->setText(m_lanc->Descricoes.CNPJ);
    EditForDes->setText(m_lanc->Descricoes.Nome);
    EditForFan->setText(m_lanc->Descricoes.Fantasia);
    // The remembered values are set equal to the boxes just filled, so the two agree after the
    // import.
    m_cnpjAoEntrar = m_lanc->Descricoes.CNPJ;
    m_desAoEntrar = m_lanc->Descricoes.Nome;
    m_fanAoEntrar = m_lanc->Descricoes.Fantasia;
    mostrarCabecalho();
    mostrarItens();
    mostrarParcelas();
    mostrarDespesas();
    mostrarTotais();
    MostrarMensagem(TImportacaoXMLFornecedor::MensagemSucesso(), tmInformacao);
    cbModelo->setCurrentIndex(0);
    // Reached only on success; after an error or a refused file this method leaves the button as
    // it was, and another file can be tried.
    bbCapturarXML->setEnabled(false);
}
