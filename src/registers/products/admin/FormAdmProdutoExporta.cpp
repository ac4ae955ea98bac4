/*
 * Asks for a folder, builds a dated file name in it and passes that name with the caller's data
 * source to ExportarDados. The constructor lays out the controls and wires the three buttons;
 * exportar checks the folder, calls nomeBase and closes the dialog.
 */
#include "registers/products/admin/FormAdmProdutoExporta.h"

#include "framework/db/AcessoServidor.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/output/FormExportaArq.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Only a reference to fonte is kept, so the caller's source must live at least as long as this
// dialog.
TFormAdmProdutoExporta::TFormAdmProdutoExporta(TFonteExportacao &fonte, QWidget *pai) : QDialog(pai), m_fonte(fonte)
{
    setObjectName(QStringLiteral("FormAdmProdutoExporta"));
    setWindowTitle(QStringLiteral("Exportar"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Local do Arquivo"), this));
    auto *linha = new QHBoxLayout;
    EditLocal = new QLineEdit(PastaAreaTrabalho(), this);
    EditLocal->setObjectName(QStringLiteral("EditLocal"));
    EditLocal->setMinimumWidth(360);
    bbLocal = new QPushButton(QStringLiteral("..."), this);
    bbLocal->setObjectName(QStringLiteral("bbLocal"));
    bbLocal->setFixedWidth(28);
    linha->addWidget(EditLocal, 1);
    linha->addWidget(bbLocal);
    layout->addLayout(linha);
    auto *botoes = new QHBoxLayout;
    bbExportar = new QPushButton(QStringLiteral("&Exportar"), this);
    bbExportar->setObjectName(QStringLiteral("bbExportar"));
    bbSair = new QPushButton(QStringLiteral("&Sair"), this);
    bbSair->setObjectName(QStringLiteral("bbSair"));
    botoes->addStretch();
    botoes->addWidget(bbExportar);
    botoes->addWidget(bbSair);
    layout->addLayout(botoes);
    connect(bbLocal, &QPushButton::clicked, this, [this] { SelecionarDiretorioEdit(EditLocal); });
    connect(bbExportar, &QPushButton::clicked, this, [this] { exportar(); });
    connect(bbSair, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFormAdmProdutoExporta::nomeBase() const
{
    // Trailing separators are cut so that the join adds just one: "C:\Temp\\" becomes "C:\Temp"
    // and then "C:\Temp/Adm_Produtos_...". The size test stops at one character, so a lone "/" is
    // not emptied.
    QString pasta = EditLocal->text().trimmed();
    while (pasta.size() > 1 && (pasta.endsWith(u'/') || pasta.endsWith(u'\\'))) pasta.chop(1);
    // The time is written without colons, which Windows file names don't accept. No extension is
    // added.
    return pasta + QStringLiteral("/Adm_Produtos_") + DataHoraServidor().toString(QStringLiteral("dd-MM-yyyy hhmmss"));
}

void TFormAdmProdutoExporta::exportar()
{
    // nomeBase does not check for a blank folder; it would return a name starting at "/". The same
    // trimmed() is used here, so a text of spaces counts as blank too and the dialog stays open.
    if (EditLocal->text().trimmed().isEmpty()) return;
    ExportarDados(m_fonte, nomeBase());
    accept();
}
