#pragma once
// The register toolbar and status bar by dataset state and rights. Buttons are found on the
// window by name (tbNovo, tbAlterar, tbGravar, tbExcluir, tbBuscar, tbImprimir, tbListagem,
// tbSair) as a QAction or a button widget; a window that lacks one is simply skipped.
#include <QString>

class QWidget;
enum class EstadoDataSet;
class TFonteDados;

void AtualizarBotoesCadastro(TFonteDados *fonte, QWidget *janela, bool incluir, bool alterar, bool excluir);
// The same rules from the editing state, whether a record is current and the rights.
void HabilitarBotoesCadastro(QWidget *janela, bool editando, bool registro, bool incluir, bool alterar, bool excluir);
void AtualizarBotoesPermissaoGlobal(TFonteDados *fonte, QWidget *janela);
// "Consultando", "Alterando" or "Incluindo" in the second panel of StatusBar1 (the first
// panel emptied while editing).
void MostrarEstadoBarra(TFonteDados *fonte, QWidget *janela);
// The same for a state given by the window (browse, edit or insert; others change nothing).
void MostrarEstadoCadastro(QWidget *janela, EstadoDataSet estado);

// A toolbar button by name: enable/disable, state, click. False / nothing when absent.
bool HabilitarBotao(QWidget *janela, const QString &nome, bool habilitado);
bool BotaoExiste(QWidget *janela, const QString &nome);
bool BotaoHabilitado(QWidget *janela, const QString &nome);
bool ClicarBotao(QWidget *janela, const QString &nome);
