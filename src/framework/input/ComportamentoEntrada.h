#pragma once
// The program's one way of typing, given to every control of every window when the control is
// polished (before it is first shown) and kept up as controls change, so no window has to ask
// for it. TFormBase installs it once, when the first window is made (the program's start does too,
// before its first dialog):
// - date and time edits type as PrepararDigitacaoData says (DataEmBranco.h);
// - read-only edits and list buttons lose Tab from their focus policy and get it back when they
//   become editable (AjustarFocoTab, TratamentoTeclas.h), so Qt's Tab passes them as Enter does;
// - an edit showing an amount ("0,00") selects it when a click gives it the focus, so the digits
//   typed next replace it (SelecionarValorAoClicar, CompCtrl.h);
// - a grid's cell editor opens with all its text selected, whichever delegate made it
//   (PrepararEditorCelula, framework/grid/EditorCelula.h);
// - Enter, Tab and Shift+Tab in an editable grid go to the next (previous) editable column
//   (framework/grid/NavegacaoGrade.h); VincularGrade installs the behaviour too;
// - a field left by any road loses its highlight (DeixarDestaqueForaDoFoco, DestaqueCampo.h);
// - every window and dialog parts its buttons' Alt letters when it shows and again when a page,
//   a panel or a button of it shows later (SepararLetrasAlt, framework/forms/LetrasAlt.h);
// - Return or Enter on a focused push or tool button clicks it, in every window and dialog,
//   unless the button owns its Enter (DeclararEnterProprio);
// - a list button (EhBotaoLista) is never a dialog's default button.
void InstalarComportamentoEntrada();
bool ComportamentoEntradaInstalado();
