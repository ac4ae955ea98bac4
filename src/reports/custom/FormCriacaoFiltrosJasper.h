#pragma once
// "Manutenção de Filtros de Relatórios": where custom reports are made, changed and deleted:
// name, report file, menu group and the filter items with their attributes, a preview drawn
// by the run-time builder, and "Executar" on the working file as last saved or loaded. The
// save writes `relatorio`, `menurel` and the definition in one transaction (the service).
#include "framework/forms/FormBase.h"
#include "reports/custom/DadosRelatorioJasper.h"
#include "reports/custom/RelatorioPersonalizado.h"

#include <QDialog>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class TCriadorFiltrosJasper;
class TCriadorLookup;
class TPastaTrabalhoRelatorio;

// "Adicionar Filtro": the new filter's name and kind.
class TFormAddFiltroJasper : public QDialog {
    Q_OBJECT
public:
    explicit TFormAddFiltroJasper(QWidget *pai = nullptr);
    QLineEdit *EditNome;
    QRadioButton *rbValor, *rbData, *rbBusca, *rbSelecao, *rbRadio;
    QPushButton *btOK, *btCancelar;
    // The kind chosen: 0 value, 1 date, 2 lookup, 3 drop-down, 4 radio; -1 none.
    int tipo() const;
    void done(int resultado) override;
};

class TFormCriacaoFiltrosJasper : public TFormBase {
    Q_OBJECT
public:
    enum class TEstado { Navegando, Inserindo, Editando };

    explicit TFormCriacaoFiltrosJasper(QWidget *pai = nullptr);
    ~TFormCriacaoFiltrosJasper() override;

    // toolbar
    void NovoClick();
    void AlterarClick();
    bool GravarClick();
    void ExcluirClick();
    void BuscarClick();
    // Opens the report as it was last loaded or saved.
    void ExecutarClick();
    void ArquivoJasperClick();
    // Loads a stored report (what "&Buscar" does with the chosen one).
    void Abrir(int codigo);

    // filters
    void NovoFiltroClick();
    // Adds a filter of the kind (as the dialog numbers them) with its first position.
    TItemRelatorioJasper *AdicionarFiltro(const QString &nome, int tipo);
    void RemoverFiltroClick();
    void SubirClick();
    void DescerClick();
    void AtualizarListaFiltros();
    void MostrarAtributos(TItemRelatorioJasper *item);
    // The attribute grid's row written to the item, the preview rebuilt.
    void GravarLinhaAtributo(int linha);
    void RemontarPrevia();

    TEstado estado() const { return m_estado; }
    const TRegistroRelatorio &registro() const { return m_registro; }
    TDadosRelatorioJasper &definicao() { return m_definicao; }
    TItemRelatorioJasper *itemAtual() const { return m_item; }
    TCriadorFiltrosJasper *previa() const { return m_previa.get(); }
    // Where the file chosen with "..." comes from (a file dialog; tests answer here).
    std::function<QString()> escolherArquivo;

    QPushButton *tbNovo, *tbAlterar, *tbGravar, *tbExcluir, *tbBuscar, *tbExecutar, *tbAjuda, *tbSair;
    QTabWidget *PageControl;
    QWidget *TabInformacoes, *TabPrevia, *PainelPrevia;
    QLineEdit *EditNome, *EditArquivoJasper, *EditMenuPai, *EditMenuPaiDes;
    QPushButton *btArquivo, *btMenuPai;
    QGroupBox *gbFiltros, *gbAtributos, *gbMultiLinha;
    QTreeWidget *vlParametros;
    QPushButton *btRemover, *btNovoFiltro, *btSubir, *btDescer;
    QMenu *pmFiltros;
    QTableWidget *sgAtributos;
    QPlainTextEdit *MemoTexto;

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void definirEstado(TEstado estado);
    void novaDefinicao();
    void carregarRegistro();
    void lerCampos();
    void descreverMenuPai();
    void selecionarFiltro(const QString &nome);
    void abrirMultiLinha(int linha);
    void fecharMultiLinha();
    bool desistir();
    void voltarAoGravado();

    TEstado m_estado = TEstado::Navegando;
    TRegistroRelatorio m_registro;
    TDadosRelatorioJasper m_definicao;
    TItemRelatorioJasper *m_item = nullptr;
    std::unique_ptr<TPastaTrabalhoRelatorio> m_pasta;
    std::unique_ptr<TCriadorFiltrosJasper> m_previa;
    TCriadorLookup *m_lookupMenu = nullptr;
    QString m_arquivoTrabalho;   // the working file as last loaded or saved
    int m_linhaMultiLinha = -1;
    bool m_modificado = false;   // the attribute grid was touched
    bool m_mostrando = false;
};
