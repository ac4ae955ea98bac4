/*
 * Asks for one loading and hands its code to the print manager. The constructor binds the code
 * edit and its list button to two selects limited to the session's company, which also supply the
 * status shown beside the code. Mostrar opens the window with a code already filled in; printing
 * still waits for the button, where Imprimir checks the number first.
 */
#include "sales/invoicing/FormImprRom.h"

#include "framework/core/Aplicacao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormImprRom::TFormImprRom(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormImprRom"));
    setWindowTitle(QStringLiteral("Imprimir Romaneios de Entrega"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *linha = new QHBoxLayout;
    EditCar = new QLineEdit(corpo());
    EditCar->setObjectName(QStringLiteral("EditCar"));
    EditCarSta = new QLineEdit(corpo());
    EditCarSta->setReadOnly(true);
    EditCarSta->setMaximumWidth(50);
    bbCar = new QToolButton(corpo());
    bbCar->setText(QStringLiteral("..."));
    bbCar->setToolTip(QStringLiteral("Listagem de Carregamentos"));
    linha->addWidget(new QLabel(QStringLiteral("Carregamentos:"), corpo()));
    linha->addWidget(EditCar);
    linha->addWidget(bbCar);
    linha->addWidget(EditCarSta);
    layout->addLayout(linha);
    auto *botoes = new QHBoxLayout;
    BotaoImprimir = new QPushButton(QStringLiteral("&Imprimir"), corpo());
    BotaoImprimir->setToolTip(QStringLiteral("Imprime os Romaneios de Entrega"));
    BotaoSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    botoes->addStretch();
    botoes->addWidget(BotaoImprimir);
    botoes->addWidget(BotaoSair);
    layout->addLayout(botoes);
    resize(420, 110);
    // the company is the session's own integer, never typed
    const QString empresa = QString::number(EmpresaAtual);
    // The first select finds one loading by its exact code and returns the status for EditCarSta;
    // the second feeds the list. What the user types travels as parameter :0, and just the company
    // is put into the text. The cast lets like compare the numeric code as text: a pattern such as
    // 12% finds 12, 120 and 1234, highest first. Both selects must keep the same status
    // conditions, or the list would offer loadings that the exact search refuses.
    VincularLookupCodigo(EditCar, bbCar,
                         QStringLiteral("select carsta from car where carempparcod = %1 and carsta<>'EX' and carsta<>'EF' "
                                        "and carcod = :0 order by carcod desc;")
                             .arg(empresa),
                         QStringLiteral("select carcod,carempparcod,carsta from car where carempparcod = %1 and "
                                        "cast(carcod as varchar(254)) like :0 and carsta<>'EX' and carsta<>'EF' order by carcod desc;")
                             .arg(empresa),
                         {EditCarSta});
    connect(BotaoImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(BotaoSair, &QPushButton::clicked, this, &QWidget::close);
}

// The window deletes itself on closing, so the caller must not delete it or use the pointer after
// that.
TFormImprRom *TFormImprRom::Mostrar(int carregamento, QWidget *pai)
{
    auto *w = new TFormImprRom(pai);
    w->EditCar->setText(QString::number(carregamento));
    w->show();
    return w;
}

void TFormImprRom::Imprimir()
{
    // only a loading code goes into the print manager's parameters
    bool numero = false;
    // The whole text must be one positive int: " 15 " gives 15, while an empty text, "15;16", "0"
    // or a number beyond the int range leads to the warning.
    const int codigo = EditCar->text().trimmed().toInt(&numero);
    if (!numero || codigo <= 0) {
        MostrarMensagem(QStringLiteral("Informe o Carregamento ."), tmAdvertencia);
        EditCar->setFocus();
        return;
    }
    // The parameter is rebuilt from the parsed number, so "0015" is sent as P_CARCOD=15.
    AbrirGerenciadorImpressao(QStringLiteral("ROMANEIO"), QStringLiteral("P_CARCOD=") + QString::number(codigo));
}
