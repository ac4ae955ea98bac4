#pragma once
// "Conhecimento de Frete" (frmcfrete_ent / frmcfrete_sai, and goods entry's "Frete - Entrada"):
// one freight bill at a time, received from a carrier (entry) or issued (exit), the mode fixed
// when the window is made. Tabs "Cadastro", "Tributação", "Composição", "Notas Fiscais",
// "Financeiro"; the checks, save and deletion are TServicoConhecimentoFrete's.
#include "framework/forms/FormBase.h"
#include "purchasing/orders/frete/ServicoConhecimentoFrete.h"

#include <QMap>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFrmCFrete;
inline TFrmCFrete *FrmCFrete = nullptr;

class TFrmCFrete : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmCFrete(QWidget *pai = nullptr);
    ~TFrmCFrete() override;

    static constexpr int TopicoAjuda = 68;
    int topicoAjudaJanela() const override { return TopicoAjuda; }

    // 0 entry, 1 exit: set by the menu's adjustment right after the window is made
    int Modo() const { return int(m_servico.modo()); }
    void DefinirModo(int modo);

    enum TEstado { Consulta, Insercao, Edicao };
    TEstado estado() const { return m_estado; }
    const TConhecimentoFrete &conhecimento() const { return m_c; }

    QLabel *PanelTitulo, *PanelCodigo;
    QToolButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbListagem, *tbAjuda, *tbSair;
    QTabWidget *PageControl;
    // the stored columns' inputs, by column
    QMap<QString, QLineEdit *> Campos;
    QComboBox *ComboModelo;
    QButtonGroup *RadioFrete;
    // descriptions of the lookups, by the code column
    QMap<QString, QList<QLineEdit *>> Descricoes;
    QMap<QString, QPushButton *> BotoesLista;
    // "Notas Fiscais"
    QLineEdit *EditNota, *EditNotaSerie, *EditNotaParceiro, *EditNotaParceiroNome, *EditNotaCodigo;
    QPushButton *BtnNota, *BtnIncluirNota;
    QTableWidget *GridNotas;
    // "Financeiro"
    QLineEdit *EditParcela, *EditTipoCobranca, *EditTipoCobrancaDes, *EditValorParcela, *EditVencimento;
    QPushButton *BtnTipoCobranca;
    QTableWidget *GridParcelas;

    // the toolbar's work, for the buttons and the tests
    void Novo();
    void Alterar();
    bool Gravar();
    bool Excluir();
    void Buscar();
    void Listagem();
    void Cancelar();
    // the bill shown (0: none)
    void Carregar(int id);
    // "Notas Fiscais" and "Financeiro"
    void IncluirNota();
    void RetirarNota(int linha);
    void SairNota();
    void IncluirParcela();
    void SairParcela();
    void ParcelaDaLista(int linha);
    // the freight-bill lock of the financial inputs and key fields
    void AjustarCamposFinanceiro();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void definirEstado(TEstado e);
    void mostrar();
    void lerCampos();
    void mostrarNotas();
    void mostrarParcelas();
    void descreverTudo();
    void aoEntrar(QLineEdit *e);
    void carregarAliquotaCST();
    void mostrarErro(const ErroConhecimentoFrete &e);
    QLineEdit *campo(const char *coluna) const { return Campos.value(QString::fromLatin1(coluna)); }

    TServicoConhecimentoFrete m_servico{TModoConhecimento::Entrada, 0};
    TConhecimentoFrete m_c;
    TEstado m_estado = Consulta;
    QString m_parcelaAoEntrar;
    QMap<QString, TCriadorLookup *> m_lookups;
};
