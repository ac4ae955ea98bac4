#pragma once
// A custom report's filters at run time: each item of the definition becomes a few ordinary
// controls placed at its position on a panel, and each yields one report parameter (the
// item's name, the control's content). The same builder draws the designer's preview.
//
// A lookup filter runs its questions on a read-only connection of the console's login, with
// a time-out: the stored SELECT can read, never change anything, whoever runs it.
#include "reports/custom/DadosRelatorioJasper.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TBancoDados;
class TCriadorLookup;

struct TFJParamValor {
    QString Nome;
    QString Valor;
};

// Creates controls on the parent panel, owned by the window.
class TCriadorComponentes {
public:
    TCriadorComponentes(QWidget *dono, QWidget *pai) : m_dono(dono), m_pai(pai) {}
    QWidget *dono() const { return m_dono; }
    QWidget *pai() const { return m_pai; }

    QLabel *CriarLabel(const QString &nome, const QString &legenda, int topo, int esquerda);
    QLineEdit *CriarEdit(const QString &nome, int esquerda, bool informativo, int largura, int topo);
    QDateEdit *CriarData(const QString &nome, int esquerda, int largura, int topo);
    QComboBox *CriarComboBox(const QString &nome, int esquerda, const QStringList &itens, int largura, int topo);
    QGroupBox *CriarRadioGroup(const QString &nome, int esquerda, const QStringList &itens, const QString &legenda, int colunas,
                               int altura, int largura, int topo);
    QPushButton *CriarBotao(const QString &nome, int esquerda, int topo);

private:
    QWidget *m_dono;
    QWidget *m_pai;
};

class TFiltroJasper {
public:
    TFiltroJasper(const TItemRelatorioJasper *item, TCriadorComponentes *criador) : m_item(item), m_criador(criador) {}
    virtual ~TFiltroJasper() = default;
    virtual void CriarComponentes() = 0;
    virtual int Altura() const { return 0; }
    virtual TFJParamValor ObterParametro() const = 0;
    QString nome() const { return m_item->Nome(); }

    // PosX, PosY, Largura ... as whole numbers, 0 (or the default) for an empty or bad text.
    int inteiro(const QString &propriedade, int padrao = 0) const;
    QStringList linhas(const QString &propriedade) const;

protected:
    const TItemRelatorioJasper *m_item;
    TCriadorComponentes *m_criador;
};

class TFCampoValor : public TFiltroJasper {
public:
    using TFiltroJasper::TFiltroJasper;
    void CriarComponentes() override;
    int Altura() const override;
    TFJParamValor ObterParametro() const override;
    QPointer<QLabel> label;
    QPointer<QLineEdit> edit;
};

class TFCampoData : public TFiltroJasper {
public:
    using TFiltroJasper::TFiltroJasper;
    void CriarComponentes() override;
    TFJParamValor ObterParametro() const override;
    QPointer<QLabel> label;
    QPointer<QDateEdit> data;
};

class TFCampoSelecao : public TFiltroJasper {
public:
    using TFiltroJasper::TFiltroJasper;
    void CriarComponentes() override;
    TFJParamValor ObterParametro() const override;
    QPointer<QLabel> label;
    QPointer<QComboBox> combo;
};

class TFCampoRadio : public TFiltroJasper {
public:
    using TFiltroJasper::TFiltroJasper;
    void CriarComponentes() override;
    TFJParamValor ObterParametro() const override;
    QPointer<QGroupBox> radio;
};

class TFCampoBusca : public TFiltroJasper {
public:
    TFCampoBusca(const TItemRelatorioJasper *item, TCriadorComponentes *criador, TBancoDados *leitura)
        : TFiltroJasper(item, criador), m_leitura(leitura)
    {
    }
    void CriarComponentes() override;
    TFJParamValor ObterParametro() const override;
    QPointer<QLabel> label;
    QPointer<QLineEdit> codigo, descricao;
    QPointer<QPushButton> botao;
    TCriadorLookup *lookup = nullptr;

private:
    TBancoDados *m_leitura;
};

class TCriadorFiltrosJasper {
public:
    TCriadorFiltrosJasper(QWidget *dono, QWidget *pai);
    ~TCriadorFiltrosJasper();

    // A new filter list from the definition, one per item of a known kind, in order.
    void CriarFiltros(const TDadosRelatorioJasper &definicao);
    // Frees every control on the panel.
    void LimparComponentes();
    // The controls made again (typed values are lost).
    void MontarComponentes();
    QList<TFJParamValor> ObterParametros() const;
    const std::vector<std::unique_ptr<TFiltroJasper>> &filtros() const { return m_filtros; }
    // Why lookups are disabled: the read-only connection could not be opened ("" when they
    // work or there are none).
    const QString &erroConexao() const { return m_erroConexao; }

private:
    TBancoDados *conexaoLeitura();

    TCriadorComponentes m_criador;
    std::vector<std::unique_ptr<TFiltroJasper>> m_filtros;
    std::unique_ptr<TBancoDados> m_leitura;
    QString m_erroConexao;
};
