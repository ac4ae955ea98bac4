/*
 * Builds the dialog that asks for a customer's next visit and registers it as the answer to the
 * desk's question. The handler fills in the proposed date and observation, runs the dialog modally
 * and reads the widgets back once it was accepted. The OK button leads to bbOkClick, which stops
 * at the first check that fails and puts the focus on the field to correct.
 */
#include "commercial/visits/FrmAddVisita.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "desk/VisitasApoio.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

TFrmAddVisita::TFrmAddVisita(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FrmAddVisita"));
    setWindowTitle(QStringLiteral("AGENDAMENTO DA PRÓXIMA VISITA"));
    setModal(true);
    auto *f = new QFormLayout(this);
    auto *titulo = new QLabel(QStringLiteral("AGENDAMENTO DA PRÓXIMA VISITA"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    DataProVisita = new QDateTimeEdit(this);
    DataProVisita->setObjectName(QStringLiteral("DataProVisita"));
    DataProVisita->setCalendarPopup(true);
    DataProVisita->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
    ComboTipo = new QComboBox(this);
    ComboTipo->setObjectName(QStringLiteral("ComboTipo"));
    ComboTipo->addItems({QStringLiteral("Normal"), QStringLiteral("Retorno"), QStringLiteral("Pós Venda")});
    // No type is preselected, so tipo() stays empty and bbOkClick refuses until the user picks
    // one.
    ComboTipo->setCurrentIndex(-1);
    memoaddobs = new QPlainTextEdit(this);
    memoaddobs->setObjectName(QStringLiteral("memoaddobs"));
    memoaddobs->setTabChangesFocus(true);
    memoaddobs->installEventFilter(this);
    bbOk = new QPushButton(QStringLiteral("&OK"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setDefault(true);
    connect(bbOk, &QPushButton::clicked, this, [this] { bbOkClick(); });
    f->addRow(titulo);
    f->addRow(QStringLiteral("Data Para Próxima Visita:"), DataProVisita);
    f->addRow(QStringLiteral("Tipo"), ComboTipo);
    f->addRow(QStringLiteral("OBSERVAÇÃO"), memoaddobs);
    f->addRow(bbOk);
}

QString TFrmAddVisita::tipo() const { return ComboTipo->currentIndex() < 0 ? QString() : ComboTipo->currentText().left(1).toUpper(); }

bool TFrmAddVisita::bbOkClick()
{
    // The day comes from the database server, so a wrong clock on the workstation does not shift
    // the limit.
    const QDateTime agora = SelecionarValor(QStringLiteral("select now();")).toDateTime();
    // Just the days are compared: at 15:00 on the 10th, a visit set for 08:00 on the 10th passes
    // and one on the 9th is refused.
    if (DataProVisita->date() < agora.date()) {
        MostrarMensagem(QStringLiteral(" \nA Data da próxima visita não pode ser anterior a data atual."), tmAdvertencia);
        DataProVisita->setFocus();
        return false;
    }
    if (ComboTipo->currentIndex() < 0) {
        MostrarMensagem(QStringLiteral("Escolha o tipo da visita."), tmAdvertencia);
        ComboTipo->setFocus();
        return false;
    }
    // An observation of nothing but spaces or line breaks counts as empty; the text itself is
    // handed on untrimmed.
    if (memoaddobs->toPlainText().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a Observação para o agendamento da visita."), tmAdvertencia);
        memoaddobs->setFocus();
        return false;
    }
    accept();
    return true;
}

bool TFrmAddVisita::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == memoaddobs) {
        // the observation is highlighted while it has the focus; Enter moves on
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
            QPalette p = memoaddobs->palette();
            // On leaving, the base colour is taken from the dialog's palette, since the memo's own
            // one holds the highlight.
            p.setColor(QPalette::Base, evento->type() == QEvent::FocusIn ? QColor(0xFF, 0xFF, 0xC0) : palette().color(QPalette::Base));
            memoaddobs->setPalette(p);
        } else if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // Returning true keeps the key from the editor, so pressing Enter adds no line
                // break here.
                focusNextChild();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void InstalarPerguntaProximaVisita()
{
    // Of the proposal, the date and the observation are shown but not the type, so the user has to
    // choose one each time.
    DefinirPerguntaProximaVisita([](const TProximaVisita &proposta) -> std::optional<TProximaVisita> {
        TFrmAddVisita d;
        d.DataProVisita->setDateTime(proposta.data);
        d.memoaddobs->setPlainText(proposta.obs);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        TProximaVisita r;
        r.data = d.DataProVisita->dateTime();
        r.obs = d.memoaddobs->toPlainText();
        r.tipo = d.tipo();
        return r;
    });
}
