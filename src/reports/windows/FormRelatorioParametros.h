#pragma once
// The report parameter window: the title, the group "Filtros" built from the window's
// declared filters, "&Imprimir" and "Formato" ("Visualização", "PDF", "Excel(XLS)").
// "&Imprimir" turns the filters into the report's parameters and sends them by the
// window's route: the local viewer (P_USU first, then the filters in order) or the print
// manager with its operation key. Each report window is one definition and, where it needs
// them, hooks.
#include "framework/forms/FormBase.h"
#include "reports/windows/FiltrosRelatorio.h"

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TCriadorLookup;

struct TDefinicaoJanelaRelatorio {
    QString classe;     // the window's class name: its single-instance slot
    QString titulo;     // the caption
    QString versao;     // the header's tag, "v26.08.13.1"
    QString cabecalho;  // the header's whole text, when it is not the caption in capitals + " [tag]"
    QString chave;      // menu key
    QStringList relatorios;   // the first is sent, the second when the variant is chosen
    // the variant: a check box of this caption beside "&Imprimir", or this item of "Formato"
    QString variante;
    int formatoVariante = -1;
    QList<TFiltroRelatorio> filtros;
    // print manager route: the operation key; empty: the local viewer
    QString operacao;
    QStringList formatos = {QStringLiteral("Visualização"), QStringLiteral("PDF"), QStringLiteral("Excel(XLS)")};
    // the viewer's format index of an item of "Formato" (default: the item itself)
    std::function<int(int item)> formato;
    // the report chosen by a fixed list of this caption (the first filters' row): item i asks
    // relatorios[i]
    QString escolhaRelatorio;
    QStringList itensEscolha;
    int itemEscolhaInicial = 0;
    // a second print button beside "&Imprimir" ("&Imprimir Det.") asking this report with the
    // same parameters
    QString segundoBotao;
    QString relatorioSegundoBotao;
    // "Formato" hidden (the print manager asks the format)
    bool semFormato = false;
    // the filters P_DEPP, P_SECP, P_CAT, P_SCAT tied by the classification cascade
    // (FiltrosClassificacao declares them)
    bool cascataClassificacao = false;
};

// The order the filters are shown in: the send order, each filter followed by the ones placed
// after it (aposFiltro).
QList<int> OrdemTelaFiltros(const QList<TFiltroRelatorio> &filtros);

class TFormRelatorioParametros : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelatorioParametros(TDefinicaoJanelaRelatorio definicao, QWidget *pai = nullptr);

    const TDefinicaoJanelaRelatorio &Definicao() const { return m_definicao; }
    // The filters' values as the controls hold them, in the filters' order.
    QList<TValorFiltro> ValoresFiltros() const;
    // The report the print asks for; the parameters it sends (without P_USU); the format index.
    virtual QString NomeRelatorio() const;
    virtual TParametros Parametros() const;
    int Formato() const;
    // The print manager's text (pairs "NAME=value&" by default).
    virtual QString TextoImpressao() const;
    virtual void bbImprimirClick();
    // The second button's print: the same parameters for its report.
    void bbImprimirSegundoClick();

    // The controls of filter i (its edit, picker, check box, list or the first radio button).
    QWidget *ControleFiltro(int i) const { return m_controles.value(i); }
    QWidget *DescricaoFiltro(int i) const { return m_descricoes.value(i); }
    QAbstractButton *BotaoFiltro(int i) const { return m_botoes.value(i); }
    TCriadorLookup *LookupFiltro(int i) const { return m_lookups.value(i); }
    int IndiceFiltro(const QString &parametro) const;
    // The control of the filter of a parameter, as its widget type (nullptr when it is another).
    template <class W>
    W *Controle(const QString &parametro) const { return qobject_cast<W *>(ControleFiltro(IndiceFiltro(parametro))); }

    QLabel *Panel5;
    QGroupBox *GroupBoxFiltros;
    QPushButton *bbImprimir;
    QGroupBox *rgFormato;
    QButtonGroup *BotoesFormato;
    QCheckBox *cbVariante = nullptr;   // the variant's check box, when the window has one
    QComboBox *cbEscolha = nullptr;    // the list that chooses the report, when the window has one
    QPushButton *bbImprimirSegundo = nullptr;
    QHBoxLayout *LayoutComando = nullptr;   // the bottom row: the print buttons and "Formato"
    QVBoxLayout *LayoutJanela = nullptr;    // header, filters, bottom row
    // The check boxes of an Operacoes filter.
    QList<QCheckBox *> CaixasFiltro(int i) const { return m_caixas.value(i); }

protected:
    // Shown centred on the screen the first time.
    void showEvent(QShowEvent *evento) override;
    // A window's own check before the request ("Informe a Empresa."): raise to refuse.
    virtual void ValidarFiltros() const {}
    // A window's own check that tells the user itself: false prints nothing.
    virtual bool ConferirAntesDeImprimir() { return true; }
    // How a failure of the print is shown (the standard exception dialog by default).
    virtual void MostrarFalha(const std::exception &e);

private:
    void criarFiltros();
    void imprimir(const QString &relatorio);
    TDefinicaoJanelaRelatorio m_definicao;
    QList<QList<QCheckBox *>> m_caixas;
    QList<QWidget *> m_controles, m_descricoes;
    QList<QAbstractButton *> m_botoes;
    QList<TCriadorLookup *> m_lookups;
    QList<QButtonGroup *> m_grupos;
    bool m_centralizada = false;
};
