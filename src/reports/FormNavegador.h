#pragma once
// "Visualizador de Relatórios Jasper": fetches a report of the web report server and shows it
// through the report viewer widget (the one of the report base window): a PDF or spreadsheet
// saved whole to a temporary file and opened by the desktop; an HTML report handed to the
// system browser. The white loading panel lies in front while it fetches, the viewer after.
// "Atualizar" fetches again. A failed, cut or timed-out answer leaves no file and says why;
// closing the window while it fetches stops the request.
#include "framework/forms/FormBase.h"

#include <QUrl>

struct TRespostaHTTP;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class TVisualizadorResultado;

class TFormNavegador : public TFormBase {
    Q_OBJECT
public:
    explicit TFormNavegador(QWidget *pai = nullptr);

    void Navegar(const QUrl &url);
    void tbAtualizarClick();

    QUrl Endereco() const { return m_url; }
    bool Carregando() const { return m_carregando; }
    QString ArquivoGerado() const { return m_arquivo; }   // the last file written
    QString Situacao() const;                               // what the window says now

    static inline int TempoLimiteMs = 120000;

    QPushButton *tbAtualizar, *tbAjuda, *tbSair;
    QLineEdit *EditURL;
    QWidget *PanelCarregando;
    QLabel *LabelCarregando;
    QWidget *PanelWebBrowser;
    TVisualizadorResultado *WebBrowser1;

signals:
    void Terminou(bool ok);

private:
    void receber(const TRespostaHTTP &resposta);
    void mostrarCarregando(bool carregando);
    QStackedLayout *m_paineis = nullptr;
    QUrl m_url;
    bool m_carregando = false;
    int m_pedido = 0;
    QString m_arquivo;
};
