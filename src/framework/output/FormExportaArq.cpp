/*
 * Lets the user choose between a workbook and a text file and runs the matching export.
 * ExportarDados drives it: it turns away an empty source, shows the dialog, exports after "Ok" and
 * returns the file's name. NomeBaseExportacao makes a base name for it, without the extension.
 */
#include "framework/output/FormExportaArq.h"

#include "framework/db/AcessoServidor.h"
#include "framework/output/ArquivoTextoExportacao.h"
#include "framework/output/FonteExportacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/PlanilhaExcel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormExportaArq::TFormExportaArq(TFonteExportacao &fonte, const QString &nomeBase, QWidget *pai)
    : TFormExportaArq(fonte, nomeBase, TOpcoesExportacao(), pai)
{
}

TFormExportaArq::TFormExportaArq(TFonteExportacao &fonte, const QString &nomeBase, const TOpcoesExportacao &opcoes, QWidget *pai)
    : QDialog(pai, Qt::Tool), m_fonte(fonte), m_nomeBase(nomeBase), m_opcoes(opcoes)
{
    setWindowTitle(QStringLiteral("Exportar para Arquivo"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Utilitário de Exportação de Arquivo."), this));
    auto *grupo = new QGroupBox(this);
    auto *escolhas = new QVBoxLayout(grupo);
    m_planilha = new QRadioButton(QStringLiteral("Exportar para Planilha (Excel) "), grupo);
    m_texto = new QRadioButton(QStringLiteral("Exportar para Arquivo de texto .txt"), grupo);
    // Buttons in one group box exclude each other, so with this one checked at the start a choice
    // stands, and "not the workbook" means the text file.
    m_planilha->setChecked(true);
    escolhas->addWidget(m_planilha);
    escolhas->addWidget(m_texto);
    layout->addWidget(grupo);
    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    auto *sair = new QPushButton(QStringLiteral("Sair"), this);
    ok->setDefault(true);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(sair);
    layout->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormExportaArq::planilhaEscolhida() const { return m_planilha->isChecked(); }

// The extension follows the button checked at the time of the call: base "Vendas" gives
// "Vendas.xlsx" or "Vendas.txt".
QString TFormExportaArq::arquivoEscolhido() const { return m_nomeBase + (planilhaEscolhida() ? QStringLiteral(".xlsx") : QStringLiteral(".txt")); }

void TFormExportaArq::exportar()
{
    // Without the notice the functions that just write are used; for text, ExportarArquivoTexto
    // also tells the user where the file went. The encoding goes to the text file alone.
    if (!m_opcoes.avisarConclusao) {
        if (planilhaEscolhida()) GravarPlanilhaExcel(m_fonte, arquivoEscolhido());
        else GravarArquivoTexto(m_fonte, arquivoEscolhido(), m_opcoes.codificacao);
        return;
    }
    if (planilhaEscolhida()) ExportarPlanilhaExcel(m_fonte, arquivoEscolhido());
    else ExportarArquivoTexto(m_fonte, arquivoEscolhido(), m_opcoes.codificacao);
}

// The path is dropped here; a caller that needs it uses the overload with options.
void ExportarDados(TFonteExportacao &fonte, const QString &nomeBase) { ExportarDados(fonte, nomeBase, TOpcoesExportacao()); }

QString ExportarDados(TFonteExportacao &fonte, const QString &nomeBase, const TOpcoesExportacao &opcoes)
{
    // Checked before the dialog, so no format is asked for when there are no rows. The empty
    // string answers both this case and a cancelled dialog.
    if (fonte.vazia()) {
        MostrarMensagem(QStringLiteral("Não há o que ser Exportado!"), tmAdvertencia);
        return QString();
    }
    TFormExportaArq dialogo(fonte, nomeBase, opcoes);
    // "Ok" closes the dialog first; the export runs after it
    if (dialogo.exec() != QDialog::Accepted) return QString();
    // An error raised by the export is not caught here: the caller gets it in place of a path.
    dialogo.exportar();
    return dialogo.arquivoEscolhido();
}

QString NomeBaseExportacao(const QString &titulo)
{
    QString t = titulo;
    // A slash in the title would be taken for a folder: "Vendas 01/02" becomes "Vendas 01_02".
    // Control characters are replaced too.
    for (QChar &c : t)
        if (c == u'/' || c == u'\\' || c < u' ') c = u'_';
    // The stamp goes down to the second, so exports of one title at different seconds get
    // different names. It follows the title with no blank between.
    return PastaAreaTrabalho() + u'/' + t + DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss"));
}
