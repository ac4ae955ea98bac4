#pragma once
// Answers the modal dialogs that the code under test opens, so window tests never block.
// Every dialog shown is recorded with its visible text. Scripted answers are used in order;
// a dialog with no scripted answer is recorded as unexpected and closed with Esc (reject).
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <deque>

class QWidget;

class RespondedorDialogos : public QObject {
public:
    static RespondedorDialogos &instancia();

    // Clicks the button whose caption, without '&', equals the text ("Sim", "Não", "OK", "Cancelar" ...).
    void responder(const QString &botao);
    // Runs an action on the dialog (fill fields, click, close ...).
    void responderCom(std::function<void(QWidget *)> acao);
    // Presses a key (Qt::Key_Return, Qt::Key_Escape ...) on the control that has the focus in
    // the dialog, as the user would.
    void responderTecla(int tecla);

    QStringList textos() const { return m_textos; }           // text of each dialog, in order
    QString ultimoTexto() const { return m_textos.isEmpty() ? QString() : m_textos.back(); }
    QStringList titulos() const { return m_titulos; }
    int naoEsperados() const { return m_naoEsperados; }
    int pendentes() const { return int(m_respostas.size()); }
    void limpar();

    static QString textoVisivel(QWidget *dialogo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    RespondedorDialogos();
    void atender(QWidget *dialogo);
    std::deque<std::function<void(QWidget *)>> m_respostas;
    QStringList m_textos;
    QStringList m_titulos;
    int m_naoEsperados = 0;
};
