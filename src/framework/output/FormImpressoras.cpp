/*
 * Builds the printer dialog in code and turns the user's choice into a port text and a number of
 * copies. LabelPorta holds the result: picking an entry of ComboBox1 copies the port at the same
 * index of ListPorta into it, and a ticked CheckArq replaces it with PortaArquivo on OK. The
 * dialog is accepted only while that label has text. SelecionarImpressora runs it modally and
 * reads the label and the spin box before the dialog is destroyed; EscolherImpressora keeps only
 * the port from that answer.
 */
#include "framework/output/FormImpressoras.h"

#include "framework/output/ImpressaoTexto.h"
#include "framework/forms/Mensagem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormImpressoras::TFormImpressoras(QWidget *pai) : TFormImpressoras(ListarImpressoras(), pai) {}

TFormImpressoras::TFormImpressoras(const QList<TImpressoraTexto> &impressoras, QWidget *pai) : QDialog(pai, Qt::Tool)
{
    setObjectName(QStringLiteral("FormImpressoras"));
    setWindowTitle(QStringLiteral("Imprimir"));
    auto *layout = new QVBoxLayout(this);

    auto *grupoImpressora = new QGroupBox(QStringLiteral("Impressora"), this);
    auto *li = new QVBoxLayout(grupoImpressora);
    ComboBox1 = new QComboBox(grupoImpressora);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    li->addWidget(ComboBox1);
    auto *linhaPorta = new QHBoxLayout;
    linhaPorta->addWidget(new QLabel(QStringLiteral("Porta :"), grupoImpressora));
    LabelPorta = new QLabel(grupoImpressora);
    LabelPorta->setObjectName(QStringLiteral("LabelPorta"));
    linhaPorta->addWidget(LabelPorta, 1);
    li->addLayout(linhaPorta);
    layout->addWidget(grupoImpressora);

    auto *painel = new QHBoxLayout;
    auto *grupoCopias = new QGroupBox(QStringLiteral("Cópias"), this);
    auto *lc = new QHBoxLayout(grupoCopias);
    lc->addWidget(new QLabel(QStringLiteral("Número de cópias"), grupoCopias));
    SpinEdit1 = new QSpinBox(grupoCopias);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    // The same 1 to 999 range that ArgumentosImpressaoRaw accepts, so a number taken from here is
    // not refused there; widen both together.
    SpinEdit1->setRange(1, 999);
    SpinEdit1->setValue(1);
    lc->addWidget(SpinEdit1);
    painel->addWidget(grupoCopias, 1);
    auto *lateral = new QVBoxLayout;
    BotaoPropriedades = new QPushButton(QStringLiteral("Pr&opriedades..."), this);
    BotaoPropriedades->setAutoDefault(false);
    CheckArq = new QCheckBox(QStringLiteral("Imprimir em Arquivo"), this);
    CheckArq->setObjectName(QStringLiteral("CheckArq"));
    lateral->addWidget(BotaoPropriedades);
    lateral->addWidget(CheckArq);
    painel->addLayout(lateral);
    layout->addLayout(painel);

    PanelMensagem = new QLabel(this);
    PanelMensagem->setObjectName(QStringLiteral("PanelMensagem"));
    PanelMensagem->setFrameShape(QFrame::Panel);
    PanelMensagem->setAlignment(Qt::AlignCenter);
    PanelMensagem->setWordWrap(true);
    layout->addWidget(PanelMensagem);

    auto *botoes = new QHBoxLayout;
    BotaoOK = new QPushButton(QStringLiteral("OK"), this);
    BotaoOK->setDefault(true);
    BotaoCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BotaoCancelar->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(BotaoOK);
    botoes->addWidget(BotaoCancelar);
    layout->addLayout(botoes);

    // Both lists grow in the same pass because escolherImpressora looks the port up by the combo's
    // index. Sorting, or inserting into only one of them, would pair a printer with another's
    // port.
    for (const TImpressoraTexto &i : impressoras) {
        ComboBox1->addItem(QStringLiteral("   ") + i.nome);
        ListPorta << i.porta;
    }
    // Adding the first item to an empty combo makes it current, so the index goes back to -1. The
    // slot is connected only afterwards, which keeps LabelPorta empty and makes confirmar ask for
    // a printer if OK is pressed at once.
    ComboBox1->setCurrentIndex(-1);   // nothing chosen until the user picks
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormImpressoras::escolherImpressora);
    connect(BotaoPropriedades, &QPushButton::clicked, this, &TFormImpressoras::abrirPropriedades);
    connect(BotaoOK, &QPushButton::clicked, this, &TFormImpressoras::confirmar);
    connect(BotaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormImpressoras::definirMensagem(const QString &mensagem) { PanelMensagem->setText(mensagem); }

void TFormImpressoras::escolherImpressora(int indice)
{
    // An index of -1 (no selection) clears the port, so a stale one cannot be confirmed.
    LabelPorta->setText(indice >= 0 && indice < ListPorta.size() ? ListPorta.at(indice) : QString());
}

void TFormImpressoras::abrirPropriedades()
{
    QPrinter impressora;
    const int i = ComboBox1->currentIndex();
    if (i >= 0 && i < ListPorta.size()) impressora.setPrinterName(ListPorta.at(i));
    QPrintDialog dialogo(&impressora, this);
    dialogo.exec();   // only a look at the printer's settings: the text print does not use them
}

void TFormImpressoras::confirmar()
{
    // The file choice is applied before the empty test, so printing to a file needs no printer
    // selected, and it wins over a port already shown.
    if (CheckArq->isChecked()) LabelPorta->setText(PortaArquivo);
    if (!LabelPorta->text().isEmpty()) {
        accept();
        return;
    }
    MostrarMensagem(QStringLiteral("Escolha a impressora."), tmInformacao);
}

QVariant SelecionarImpressora(const QString &, const QString &mensagem)
{
    TFormImpressoras dialogo(QApplication::activeWindow());
    dialogo.definirMensagem(mensagem);
    if (dialogo.exec() != QDialog::Accepted) return {};
    // Positions matter to callers: port at 0, copies at 3. Queue "caixa" with 2 copies gives
    // ["caixa", 0, 0, 2].
    return QVariantList{dialogo.LabelPorta->text(), 0, 0, dialogo.SpinEdit1->value()};
}

QString EscolherImpressora()
{
    const QVariant v = SelecionarImpressora();
    return v.isValid() ? v.toList().value(0).toString() : QString();
}
