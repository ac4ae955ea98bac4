#pragma once
// "Mensagem": the logged user's internal mail. Received messages (unread ones in bold,
// marked read as soon as they are the current one), the last 20 sent, and a page to write a
// new one. One instance at a time; closing it refreshes the main window's mail indicator.
#include "framework/forms/FormBase.h"

#include <QList>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QGroupBox;
class TDataSet;
class TFonteDados;

class TFormMensagem : public TFormBase {
    Q_OBJECT
public:
    explicit TFormMensagem(QWidget *pai = nullptr);
    ~TFormMensagem() override;

    QTabWidget *PageControl1 = nullptr;   // "Recebidas", "Enviadas", "Nova Mensagem"
    QTableView *GradeRecebidas = nullptr;
    QPlainTextEdit *MemoRecebida = nullptr;
    QPushButton *BotaoExcluir = nullptr;  // "&Excluir"
    QGroupBox *GroupBoxEnviadas = nullptr; // "Exibindo as ultimas 20 mensagens"
    QTableView *GradeEnviadas = nullptr;
    QPlainTextEdit *MemoEnviada = nullptr;
    QPushButton *BotaoPara = nullptr;     // "Para:"
    QPlainTextEdit *MemoPara = nullptr;   // the recipients' names joined by ";"
    QLineEdit *EditAssunto = nullptr;
    QList<QLineEdit *> EditTexto;         // the five text lines
    QPushButton *BotaoEnviar = nullptr;   // "&Enviar"

    TDataSet &QueryRecebidas() { return *m_recebidas; }
    TDataSet &QueryEnviadas() { return *m_enviadas; }
    // Party codes of the chosen recipients, in the order of MemoPara.
    QList<int> destinatarios() const { return m_destinatarios; }

    void AbrirRecebidas();
    void AbrirEnviadas();
    void Excluir();
    void EscolherDestinatarios();
    void Enviar();

    void FormShow(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void marcarAtualComoLida();
    void mostrarRecebida();
    void mostrarEnviada();
    std::unique_ptr<TDataSet> m_recebidas;
    std::unique_ptr<TDataSet> m_enviadas;
    TFonteDados *m_fonteRecebidas = nullptr;
    TFonteDados *m_fonteEnviadas = nullptr;
    QList<int> m_destinatarios;
    bool m_marcacaoPendente = false;
};

// The open window, empty when none.
inline TFormMensagem *FormMensagem = nullptr;
// Opens the window, or brings the open one to the front.
TFormMensagem *AbrirFormMensagem();
