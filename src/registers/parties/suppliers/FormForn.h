#pragma once
// "Manutenção de Fornecedores": a supplier is a party row (par) and a supplier row (forn)
// with its purchase, charge, accounting, bank-slip and bank data; around them the supplier's
// lists (entry tax groups of its products, representatives, reverse CFOP/CST mappings) and
// the supplier list page. One save writes all of it in one transaction.
#include "framework/forms/InstanciaJanela.h"
#include "registers/parties/suppliers/DMForn.h"
#include "registers/parties/party/FormCRUDParceiro.h"

#include <QList>
#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TCriadorLookup;
class TCriadorLookupGrid;
class TPainelMapeamentoReverso;
class TPainelProdutosFornecedor;
class TPaginaRelacaoForn;

class TFormForn;
inline TFormForn *FormForn = nullptr;

class TFormForn : public TFormCRUDParceiro<TDMForn> {
    Q_OBJECT
public:
    explicit TFormForn(QWidget *pai = nullptr);

    QTabWidget *PageControl1 = nullptr;
    QTabWidget *PageControlTributacao = nullptr;

    // page "Fornecedor"
    QPushButton *bbCNPJ = nullptr;
    QLineEdit *DBEditParIE = nullptr, *DBEditParDes = nullptr, *DBEditParFan = nullptr;
    QComboBox *ComboSituacao = nullptr, *ComboContribICMS = nullptr;
    QCheckBox *CheckConsFinal = nullptr, *CheckDravel = nullptr;
    QLineEdit *DBEditCEP = nullptr, *DBEditRua = nullptr, *DBEditNro = nullptr, *DBEditBairro = nullptr;
    QLineEdit *DBEditMun = nullptr, *EditMunDes = nullptr, *EditUF = nullptr, *DBEditPais = nullptr, *EditPaisDes = nullptr;
    QLineEdit *DBEditDDDFone = nullptr, *DBEditFone = nullptr, *DBEditDDDFax = nullptr, *DBEditFax = nullptr;
    QLineEdit *DBEditDDDCel = nullptr, *DBEditCel = nullptr, *DBEditEmail = nullptr, *DBEditWww = nullptr;
    QLineEdit *DBEditRG = nullptr, *DBEditRGOrg = nullptr, *DBEditRGUF = nullptr, *DBEditRGEmissao = nullptr;
    QLineEdit *DBEditTipo = nullptr, *EditTipoDes = nullptr, *DBEditPze = nullptr, *DBEditMargem = nullptr, *DBEditCpg = nullptr;
    QLineEdit *DBEditVlMin = nullptr, *DBEditTC = nullptr, *EditTCDes = nullptr, *DBEditFreq = nullptr;
    QComboBox *ComboFrete = nullptr, *ComboModCobArmaz = nullptr;
    QLineEdit *DBEditCodImport = nullptr, *DBEditDistri = nullptr, *EditDistriDes = nullptr;
    QCheckBox *CheckSimples = nullptr;
    QLineEdit *DBEditZona = nullptr, *EditZonaDes = nullptr;
    QLineEdit *DBEditCodCont = nullptr, *DBEditHistCont = nullptr, *DBEditSeqCont = nullptr;
    QLineEdit *DBEditConta = nullptr, *EditContaDes = nullptr, *DBEditCC = nullptr, *EditCCDes = nullptr;
    QPlainTextEdit *MemoCondicoes = nullptr;
    // pages "Dados Boleto (Duplicata Mercantil)" and "Dados Bancários"
    QLineEdit *DBEditBanco = nullptr, *EditBancoDes = nullptr, *DBEditAgencia = nullptr, *DBEditConta_Corrente = nullptr;
    QLineEdit *DBEditOperacao = nullptr;
    // the lists and the list page
    TPainelProdutosFornecedor *PainelProdutos = nullptr;
    QTableView *DBGridRep = nullptr;
    QToolButton *bbIncluirRep = nullptr, *bbRetirarRep = nullptr;
    TPainelMapeamentoReverso *PainelCFOP = nullptr, *PainelCST = nullptr, *PainelCSTIPI = nullptr;
    TPaginaRelacaoForn *PaginaRelacao = nullptr;

    // A code edit of the window with its describe SELECT (the save's code check).
    struct TCodigoJanela {
        QLineEdit *edit;
        QString rotulo;
        QString sqlDescricao;
    };

    void FormCreate(QObject *sender) override;
    void FormShow(QObject *sender) override;
    void tbGravarClick() override;
    void tbBuscarClick() override;
    void tbImprimirClick() override;
    // "Consultar": the company data by CNPJ from the registry lookup.
    void ConsultarCNPJReceita();
    // Leaving the CEP: the address from the postal-code service, while the party row is
    // typed, the street still empty and (in edit) the CEP changed.
    void ConsultarCEPEndereco();
    // Leaving the CPF/CNPJ: a new 14-digit CNPJ offers the registry lookup once.
    void SairCNPJ();

signals:
    void consultaCEPConcluida(bool aplicada);

protected:
    TDataModuleParceiro *CriarModulo() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void montarPaginaFornecedor(QWidget *pagina);
    void montarPaginaRepresentantes(QWidget *pagina);
    void montarPaginaBoleto(QWidget *pagina);
    void montarPaginaBancaria(QWidget *pagina);
    QLineEdit *campoPar(QFormLayout *f, const char *nome, const char *rotulo, const char *campo, int maximo = 0);
    QLineEdit *campoForn(QFormLayout *f, const char *nome, const char *rotulo, const char *campo, int maximo = 0);
    QLineEdit *lookup(QFormLayout *f, bool papel, const char *nome, const char *rotulo, const char *campo, const QString &sqlDescricao,
                      const QString &sqlLista, QList<QLineEdit *> descricoes, bool letras = false);
    void mudouParceiro();
    void mudouParceiroEmEdicao();
    void recarregarListas();
    void atualizarControles();
    bool verificarCodigoFocado();

    QPointer<TCriadorLookupGrid> m_lookupRep;
    QList<TCodigoJanela> m_codigos;
    QList<QToolButton *> m_botoesLista;
    QString m_cnpjAnterior;   // digits of the CPF/CNPJ as the record became current or was last looked up
    TInstanciaJanela<TFormForn> m_instancia{FormForn, this};
};
