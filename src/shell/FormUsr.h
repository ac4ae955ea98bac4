#pragma once
// "Manutenção de Usuários": a user (an employee with a login), his personal limits and
// flags, the companies he may log into, his rights per menu entry and his special actions,
// saved together. The window only gathers what is typed and ticked; the checks and the
// writes are GravarUsuario, ExcluirUsuario and TServicoUsrCopiarPermissoes, which run them
// whatever the toolbar showed.
#include "framework/crud/FormBaseCRUD.h"
#include "framework/forms/InstanciaJanela.h"
#include "shell/ArvoreDireitos.h"
#include "shell/GravacaoUsuario.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class TFormUsr;
inline TFormUsr *FormUsr = nullptr;

class TFormUsr : public TFormBaseCRUD {
    Q_OBJECT
public:
    // chaveMenu: the entry it was opened from (`formusr` or `formusu`), which gives the toolbar its rights.
    explicit TFormUsr(const QString &chaveMenu = QStringLiteral("formusr"), QWidget *pai = nullptr);
    ~TFormUsr() override;

    static constexpr int TopicoAjudaUsuarios = 83;

    QToolBar *ToolBar1 = nullptr;
    QLineEdit *EditLogin = nullptr;
    QLineEdit *EditFunCod = nullptr;
    QToolButton *BotaoFuncionario = nullptr;
    QLabel *LabelFunDes = nullptr;
    QLabel *LabelFuncDes = nullptr;
    QLabel *LabelSeceDes = nullptr;
    QLineEdit *EditSenha = nullptr;
    QLineEdit *EditConfirmacao = nullptr;
    QTabWidget *PageControl = nullptr;
    QTreeWidget *TreePermissoes = nullptr;
    QGroupBox *GroupPermissoes = nullptr;   // "Permissões", over the tree
    QListWidget *ListaPermissoes = nullptr; // "Alterar", "Incluir", "Excluir"
    QTableWidget *GridAcoes = nullptr;      // mark, action, definition
    QTableWidget *GridEmpresas = nullptr;   // mark, code, name, trade name
    QCheckBox *CheckGerCli = nullptr;
    QCheckBox *CheckPvEspSta = nullptr;
    QCheckBox *CheckSalaDiretor = nullptr;
    QLineEdit *EditJuros = nullptr;
    QLineEdit *EditDesconto = nullptr;
    QComboBox *ComboPerfil = nullptr;
    QLabel *LabelLimparHistorico = nullptr;
    QLabel *LabelExibirHistorico = nullptr;

    // The user shown (0: none) and his login as stored.
    int usuid() const { return m_usuario.usuid; }
    const QString &login() const { return m_usuario.login; }
    const TArvoreDireitos &arvore() const { return m_arvore; }

    // Shows the user (none for 0), rebuilding the tree and the grids, and browses.
    void AbrirUsuario(int usuid);

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbDuplicarClick();
    void tbCopiarClick();

    // The tree (MontarArvorePermissoes) and the marking of a node (AlternarMarcacao).
    void MontarArvorePermissoes(const QString &login, bool manterForaArvore = true);
    void AlternarMarcacao(QTreeWidgetItem *no);
    // The node of a menu key (its first item), nullptr when none.
    QTreeWidgetItem *NoDaChave(const QString &chave) const;
    bool NoMarcado(QTreeWidgetItem *no) const;

    // Grid marks: a double click on a row toggles it (only while editing); a click on the
    // mark column's title toggles every row.
    void AlternarAcao(int linha);
    void AlternarEmpresa(int linha);
    void AlternarTodasAcoes();
    void AlternarTodasEmpresas();
    void BuscarAcao(int coluna);   // a click on another column's title

    // The input as the save takes it.
    DadosUsuario DadosDigitados() const;
    // "Limpar histórico de acesso" and "Exibir histórico de acesso".
    void LimparHistoricoUsuario();
    void ExibirHistoricoUsuario();

    void FormCreate(QObject *sender) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    bool ExisteRegistro() const override { return m_usuario.usuid > 0; }
    // Either of the window's menu entries grants its actions (DireitoManutencaoUsuarios.h),
    // read once.
    bool permiteAcao(TDireito direito) const override;

    // Whether the logged user's own rights were saved (the main menu is rebuilt on close).
    bool reconstruirMenu() const { return m_reconstruirMenu; }
    bool editando() const { return estadoAtual == tetInsercao || estadoAtual == tetAlteracao; }

protected:
    std::unique_ptr<TControleCRUD> CriarControle() override;
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    friend class TControleUsuario;
    void mostrarUsuario(const DadosUsuario &d);
    void preencherArvore();
    void pintarArvore();
    void preencherAcoes();
    void preencherEmpresas();
    void mostrarFuncionario();
    void selecionarNo();
    void alterarFlagsLista();
    void aplicarEstado(TEstadoTela estado);
    void mostrarErro(const std::exception &e);
    void cancelarEdicao();
    bool gravar();
    void posicionarPermissoes();
    void verificarSenhaAoSair();

    DadosUsuario m_usuario;             // as read (the rights being edited live in the widgets)
    TLimitesConcessao m_limites;
    TArvoreDireitos m_arvore;
    QSet<QString> m_acoes;
    QSet<int> m_empresas;
    bool m_reconstruirMenu = false;
    bool m_carregandoLista = false;
    TInstanciaJanela<TFormUsr> m_instancia{FormUsr, this};
    mutable std::optional<TDireitosMenu> m_direitosManutencao;
};
