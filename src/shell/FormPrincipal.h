#pragma once
// The main window: the menu column (filled by the menu module), the start page with the
// counters of pending work, the news, the mail indicator and the support links; the
// release and database labels. Its creation loads the session settings, installs the
// program-wide exception display and runs the daily jobs; two 30-second timers keep the mail
// indicator current and end the program when the user's session has been removed. Closing
// it closes the other open windows one per attempt, then ends the session.
#include <QMainWindow>
#include <functional>

class QGroupBox;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;
struct TPainelInicio;

class TFormPrincipal : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormPrincipal(QWidget *pai = nullptr);
    ~TFormPrincipal() override;

    // The main window's exception display: a lost connection is named as such.
    static void TratarExcecaoAplicacao(const std::exception &e);

    // Left column: the menu tree and the recent routines go into its layout. Shown only
    // when the company uses the menu tree (conf.confmenu = 1), otherwise the classic menu
    // bar is shown instead.
    QWidget *PanelMenu = nullptr;
    QVBoxLayout *LayoutPanelMenu = nullptr;
    // Right column: mail indicator, support links and the start page.
    QWidget *Panel4 = nullptr;
    QLabel *LabelMensagens = nullptr;
    QLabel *ImageCartaHabilitada = nullptr;
    QLabel *ImageCartaDesabilitada = nullptr;
    QGroupBox *GroupBoxInformacoes = nullptr;      // "Informações Gerais"
    QScrollArea *ScrollBoxInformacoes = nullptr;   // the start-page panels
    // Centre: the system and company pictures and the news.
    QWidget *Panel8 = nullptr;
    QLabel *Image18 = nullptr;                     // company picture (conf.confdirlogoinicial)
    QGroupBox *GroupBoxNovidade = nullptr;         // "Novidades"
    QScrollArea *ScrollBoxNovidades = nullptr;
    // The start page's list of another module (the visit comments), refreshed with the mail.
    QWidget *ListaComentarios = nullptr;
    QLabel *LabelEmp = nullptr;
    QLabel *LabelDB = nullptr;
    QLabel *LabelRelease = nullptr;
    QTimer *TimerCorreio = nullptr;
    QTimer *TimerLogin = nullptr;

    // Puts the menu module's frame into the left column.
    void InstalarPainelMenu(QWidget *painel);

    // F5: the mail step and the session check at once, then the start page rebuilt.
    void AtualizarInformacoesGerais();
    // The start-page panels shown, by name (Panel_pedidos_pendentes, PanelCx ...).
    QWidget *painelInicio(const QString &nome) const;
    QStringList paineisInicio() const;

    // The timers' steps. Each stops its timer while it runs (and while a message it shows
    // waits for the user), and a step that fires again meanwhile does nothing; the session
    // step does not restart its timer once the session is gone.
    void TimerCorreioTimer();
    void TimerLoginTimer();

    // Opens the routine of a menu key (start-page links).
    void AbrirRotina(const QString &chave);

protected:
    void closeEvent(QCloseEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void keyReleaseEvent(QKeyEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    void criarColunaDireita();
    void criarCentro();
    void criarRodape();
    void atualizarCorreio();
    void montarPaineis(const QList<TPainelInicio> &paineis);
    void carregarImagemEmpresa();
    void executarTarefasDiarias();
    QWidget *m_paineis = nullptr;       // inside ScrollBoxInformacoes
    QVBoxLayout *m_layoutPaineis = nullptr;
    QWidget *m_placeholderMenu = nullptr;
    bool m_correioEmCurso = false;
    bool m_sessaoEmCurso = false;
    bool m_sessaoEncerrada = false;
};

inline TFormPrincipal *FormPrincipal = nullptr;

// Hooks of the modules that fill parts of the main window, installed once at start-up.
// Opens a routine by its menu key (the menu-key dispatcher). None installed: the start-page
// links say the routine is not available.
using AberturaRotinaPrincipal = std::function<void(const QString &chave)>;
void DefinirAberturaRotinaPrincipal(AberturaRotinaPrincipal abertura);
// Builds the menu column's frame (menu tree and recent routines) for a new main window.
using CriadorPainelMenu = std::function<QWidget *(TFormPrincipal *principal)>;
void DefinirCriadorPainelMenu(CriadorPainelMenu criador);
// Fills the menu bar with the classic main menu (shown when the company does not use the
// menu tree). None installed: the bar holds only "Sistema" / "Sair".
using CriadorMenuClassico = std::function<void(TFormPrincipal *principal)>;
void DefinirCriadorMenuClassico(CriadorMenuClassico criador);
// Fills the news group of the start page for the logged user; none installed: the group
// stays hidden.
using CarregadorNovidades = std::function<void(QGroupBox *grupo, QScrollArea *caixa)>;
void DefinirCarregadorNovidades(CarregadorNovidades carregador);
// The comments list of the start page: made once under the news (criar), refreshed at every
// step of the mail timer and by F5 (atualizar). None installed: no list.
struct TListaComentariosPrincipal {
    std::function<QWidget *(QWidget *pai)> criar;
    std::function<void(QWidget *lista)> atualizar;
};
void DefinirListaComentariosPrincipal(TListaComentariosPrincipal lista);
