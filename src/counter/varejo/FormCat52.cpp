/*
 * Asks for a folder and a period and hands them, with the printer, to GerarArquivosCAT52. The
 * dialog holds a reference to the printer, so the caller must keep it alive for as long as the
 * dialog is open.
 */
#include "counter/varejo/FormCat52.h"

#include "framework/db/AcessoServidor.h"
#include "framework/devices/DownloadCAT52.h"
#include "framework/input/SelecaoArquivo.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormCat52::TFormCat52(IImpressoraFiscal &impressora, QWidget *pai) : QDialog(pai), m_impressora(impressora)
{
    setObjectName(QStringLiteral("FormCat52"));
    setWindowTitle(QStringLiteral("Salvar Arquivo CAT-52"));
    auto *v = new QVBoxLayout(this);
    auto *geracao = new QGroupBox(QStringLiteral("Geração de CAT52"), this);
    auto *g = new QHBoxLayout(geracao);
    g->addWidget(new QLabel(QStringLiteral("Pasta Destino dos Arquivos"), geracao));
    EditArquivos = new QLineEdit(geracao);
    EditArquivos->setObjectName(QStringLiteral("EditArquivos"));
    // Read-only, so the folder comes from the desktop default or from the picker and not from
    // typing.
    EditArquivos->setReadOnly(true);
    g->addWidget(EditArquivos, 1);
    bbRCA = new QPushButton(QStringLiteral("..."), geracao);
    bbRCA->setObjectName(QStringLiteral("bbRCA"));
    g->addWidget(bbRCA);
    v->addWidget(geracao);
    auto *periodo = new QGroupBox(QStringLiteral("Período"), this);
    auto *p = new QHBoxLayout(periodo);
    // The server's date is read once for both ends, so the period starts as one single day,
    // whatever the workstation's clock says.
    const QDate hoje = DataHoraServidor().date();
    dtpDataIni = new QDateEdit(hoje, periodo);
    dtpDataIni->setObjectName(QStringLiteral("dtpDataIni"));
    dtpDataFim = new QDateEdit(hoje, periodo);
    dtpDataFim->setObjectName(QStringLiteral("dtpDataFim"));
    p->addWidget(dtpDataIni);
    p->addWidget(new QLabel(QStringLiteral("a"), periodo));
    p->addWidget(dtpDataFim);
    v->addWidget(periodo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BitBtn7 = new QPushButton(QStringLiteral("Gerar Arquivos"), this);
    BitBtn7->setObjectName(QStringLiteral("BitBtn7"));
    bbCancel = new QPushButton(QStringLiteral("&Cancelar"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    botoes->addWidget(BitBtn7);
    botoes->addWidget(bbCancel);
    v->addLayout(botoes);
    EditArquivos->setText(PastaAreaTrabalho());
    connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormCat52::GerarArquivos);
    connect(bbRCA, &QPushButton::clicked, this, [this] {
        const QString pasta = EscolherPasta(this, QStringLiteral("Selecione uma pasta."), EditArquivos->text());
        // An empty answer from the picker means that no folder was chosen, and the earlier one
        // stays.
        if (!pasta.isEmpty()) EditArquivos->setText(pasta);
    });
}

void TFormCat52::GerarArquivos()
{
    // The dialog is accepted when the generation reports concluido. Otherwise it stays open with
    // its folder and period, ready for another try.
    if (GerarArquivosCAT52(m_impressora, EditArquivos->text(), dtpDataIni->date(), dtpDataFim->date()).concluido) accept();
}
