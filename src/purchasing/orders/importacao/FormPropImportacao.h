#pragma once
// "Proposta de Importação" (formpropimportacao): a supplier's offer for an import worked out
// in advance. Header with exchange rates and fees, the item panel whose fields run the
// landed-cost rules, the item list with its totals, the expenses, the observation; save,
// exclusion, search and print. States: query, insert, edit.
#include "framework/forms/FormBase.h"
#include "purchasing/orders/importacao/ItensPropostaImportacao.h"
#include "purchasing/orders/importacao/ServicoPropImportacao.h"

#include <QMap>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCriadorLookup;
class TRelatorioVisualizador;

class TFormPropImportacao;
inline TFormPropImportacao *FormPropImportacao = nullptr;

class TFormPropImportacao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormPropImportacao(QWidget *pai = nullptr);
    ~TFormPropImportacao() override;

    enum TEstado { Consulta, Insercao, Edicao };
    TEstado estado() const { return m_estado; }
    const TPropostaImportacao &proposta() const { return m_proposta; }

    QToolButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbImprimir, *tbSair;
    QTabWidget *PageControl;
    QLabel *PanelCodigo;
    // header fields by column (pinum, piparcod, pivldolar ...)
    QMap<QString, QLineEdit *> Cabecalho;
    QLineEdit *EditForDes, *EditForFan, *EditCliDes, *EditCliFan;
    QPushButton *BtnFor, *BtnCli, *BtnForNovo, *BtnCliNovo;
    // item panel: product, then the typed values by column
    QWidget *PanelProduto;
    QLineEdit *EditProCod, *EditProDes, *EditUveDes, *EditUveUn, *EditUveCod, *EditProRef, *EditSeq;
    QPushButton *bbPro, *bbseta, *BtnProNovo, *bbOrigemFrete, *bbSiscomex;
    QLineEdit *EditQtde, *EditMult, *EditVlUnit, *EditVlTotal, *EditFrete;
    QMap<QString, QLineEdit *> Item;
    QTableWidget *GridItens;
    QMap<QString, QLabel *> Totais;
    // "Despesas"
    QLineEdit *EditTopCod, *EditTopDes, *EditCambioDesp, *EditValorDesp;
    QPushButton *BtnTop;
    QTableWidget *GridDespesas;
    QLabel *LabelTotalDespesas;
    // "Observações"
    QPlainTextEdit *MemoObs;

    // the toolbar's work, for the buttons and the tests
    void Novo();
    void Alterar();
    bool Gravar();
    bool Excluir();
    void Buscar();
    void Imprimir();
    void Carregar(int codigo);
    // item panel and expenses
    void IncluirItem();
    void CarregarItem(int posicao);
    void ItemDaLista(int linha);
    // the item dialog, for an empty item list in insert or edit
    void AbrirDialogoItem();
    void IncluirDespesa();
    void DespesaDaLista(int linha);
    void SairFornecedor();
    void SairCliente();
    // the print request of the shown proposal
    TRelatorioVisualizador PedidoImpressao() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void definirEstado(TEstado e);
    void mostrarCabecalho();
    void lerCabecalho();
    void mostrarItens();
    void mostrarDespesas();
    void limparPainelItem();
    void limparPainelDespesa();
    void conferirEntradaPainel();
    void focoMudou(QWidget *antigo, QWidget *novo);
    bool noPainelDespesa(const QWidget *w) const;
    void resolverProduto();
    void lerPesoECubagem();
    void freteDaZona();
    void aoEntrar(QLineEdit *e);
    void aoSair(QLineEdit *e);
    Decimal num(QLineEdit *e) const;
    Decimal num(const QString &coluna) const;
    void escrever(QLineEdit *e, const Decimal &v) const;
    void escrever(const QString &coluna, const Decimal &v) const;
    Decimal parcelaOrigem() const;

    TEstado m_estado = Consulta;
    TDMPropImportacao DM;
    TServicoPropImportacao Servico{QStringLiteral("PROPOSTA DE IMPORTAÇÃO"), &DM};
    TPropostaImportacao &m_proposta = DM.Proposta;
    QString m_codigoAoEntrar;
    QString m_fornecedorAoEntrar, m_clienteAoEntrar;
    ModoBuscaProduto m_modo = ModoBuscaProduto::Produto;
    TCriadorLookup *m_lookupFor = nullptr, *m_lookupCli = nullptr, *m_lookupTop = nullptr;
};
