#pragma once
#include "framework/crud/Teclado.h" // SoltarTeclaCtrl
// What an older register binds to its window events: showing (empty dataset, caption with
// user and company), closing (the save question), keys (Esc gives up or closes, Ctrl with
// the arrows changes tab, F1 opens help) and painting (auxiliary windows kept in front).
#include <functional>

class QTabWidget;
class QWidget;
class TDataSet;
class TFonteDados;

// FormShow: reopens the dataset with every parameter 0 (no record shown), adds
// " - [USER] - [company trade name]" to the caption once, switches the code memory on and
// clears the first panel of StatusBar1.
void PrepararExibicaoForm(QWidget *janela, TFonteDados *fonte);

// FormClose: while the dataset is editing asks "Deseja salvar alterações antes de sair?".
// Cancel keeps the window open; Yes clicks tbGravar and keeps the window open when the
// record is still being edited afterwards (the save failed or was refused); No discards
// the edit. Then the dataset is closed and the window marked closed in the open-window
// list. Answers whether the window may close.
[[nodiscard]] bool ConfirmarSaidaForm(QWidget *janela, TDataSet *ds);

// FormKeyDown, with the key as Qt gives it (Qt::Key_Escape, Qt::Key_F1 ...).
void TratarTeclasForm(TFonteDados *fonte, int tecla, int topicoAjuda, QWidget *janela, QTabWidget *paginas);

// FormPaint: brings the first open auxiliary window (search, message, printer choice,
// wait window ...) to the front. They are found by their object names: "FormL", "FormL2",
// "FormMens", "FormMensSenha", "FormImpressoras", "FormExc", "FormAguarde", "FormDuvida",
// "FormExportaArq".
void TrazerDialogoFrente(QWidget *janela);

// The help viewer that F1 opens, with the topic number; set once by whoever provides help.
void DefinirExibidorAjuda(std::function<void(int)> exibidor);
