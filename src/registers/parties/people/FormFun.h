#pragma once
// "Manutenção de Funcionários": the employees, each a party with its fun row, on four pages:
// "Dados Básicos" (the party), "Dados Gerenciais" (company, function, department and section,
// cash box, cost centre, bank account, dates, documents, who created and last changed the
// row), "Folha de Pagamento" (payroll values, shown only to users with the payroll right;
// the values stay in the row for everyone) and "Relação de Funcionários" (the list with its
// filters, printed as a page). "Criar Usuário" opens the user register.
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/people/DMFun.h"
#include "registers/parties/party/FormCRUDParceiro.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextDocument;
class QToolButton;

class TFormFun;
inline TFormFun *FormFun = nullptr;

class TFormFun : public TFormCRUDParceiro<TDMFun> {
    Q_OBJECT
public:
    explicit TFormFun(QWidget *pai = nullptr);
    ~TFormFun() override;

    QTabWidget *PageControl = nullptr;
    QWidget *TabFolha = nullptr;
    QToolButton *tbControleAcesso = nullptr;

    QLineEdit *DBEditParDes = nullptr;
    QLineEdit *DBEditParRG = nullptr;
    QLineEdit *DBEditParMunCod = nullptr;
    QComboBox *DBComboSituacao = nullptr;
    QLineEdit *DBEditEmpresa = nullptr;
    QLineEdit *DBEditFuncao = nullptr;
    QLineEdit *DBEditDepartamento = nullptr;
    QLineEdit *DBEditSecao = nullptr;
    QLineEdit *DBEditCaixa = nullptr;
    QLineEdit *DBEditCentroCusto = nullptr;
    QLineEdit *DBEditBanco = nullptr;
    QToolButton *bbCidade = nullptr, *bbDepartamento = nullptr, *bbSecao = nullptr, *bbFuncao = nullptr, *bbEmpresa = nullptr,
                *bbCaixa = nullptr, *bbBanco = nullptr, *bbCentroCusto = nullptr;
    // descriptions
    QLineEdit *EditCidade = nullptr, *EditUF = nullptr, *EditEmpresa = nullptr, *EditFuncao = nullptr, *EditDepartamento = nullptr,
              *EditSecao = nullptr, *EditCaixa = nullptr, *EditCentroCusto = nullptr, *EditBanco = nullptr,
              *EditUsuarioCadastro = nullptr, *EditUsuarioAlteracao = nullptr;

    // page "Relação de Funcionários"
    QComboBox *ComboSituacaoRelacao = nullptr;   // "Todos", "Ativos", "Inativos"
    QLineEdit *EditDepartamentoRelacao = nullptr;
    QLineEdit *EditFuncionarioRelacao = nullptr;
    QComboBox *ComboOrdemRelacao = nullptr;      // "Funcionário", "Login", "Dt.Admissão"
    QPushButton *btSelecionar = nullptr;
    QPushButton *btImprimir = nullptr;
    QTableView *GridRelacao = nullptr;
    QLabel *LabelQtde = nullptr;
    TDataSet QRelacao;
    TFonteDados DsRelacao{&QRelacao};

    // The control of a column bound on the other pages (object name).
    QWidget *controle(const QString &nome) const;

    // A new employee shows his company and the logged user as creator and last changer.
    void tbNovoClick() override;
    void FormCreate(QObject *sender) override;   // the creation and change stamps are read-only
    void tbControleAcessoClick();
    void Selecionar();
    // The printed list (nullptr when it is empty, after the warning).
    QTextDocument *DocumentoImpressao();
    void Imprimir();

private:
    void CarregarDescricoes();

    TInstanciaJanela<TFormFun> m_instancia{FormFun, this};
};
