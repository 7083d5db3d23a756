#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "album/AlbumRows.h"
#include "framework/ImageList.h"
#include "ui/ThumbnailImages_win.h"

// What the album list asks and tells the main view.
class AlbumListEvents {
public:
    virtual ~AlbumListEvents() = default;
    // The selection is about to change, or a row is about to move: the caption typed for the
    // selected photo is stored with that photo.
    virtual void selectionChanging() = 0;
    // The player selected another row (a move or a drag carries its photo's preview along).
    virtual void selectionChanged() = 0;
    // Delete in the list: the selected photo's delete flag flips.
    virtual void deletePressed() = 0;
    // Whether a row may be dragged now: a photo that could not be previewed can't.
    virtual bool mayDragRows() = 0;
    // A row was dragged to a new place; landed is its row now.
    virtual void rowDropped(int landed) = 0;
    // The thumbnail of a row's photo, fitted into a box of this size.
    virtual Thumbnail thumbnailOfRow(int row, int boxWidth, int boxHeight) = 0;
};

// The album list (control 1010 of the main form): one row per photo of the open album, in the
// order the next update writes, showing the photo number and the delete flag, or, with thumbnails
// shown, the photo's thumbnail (a red cross over it for a flagged photo) beside its number. It
// follows the rows as they change, keeps the selection, runs the moves of rows and lets the player
// drag a row to a new place with the mouse. While a row is dragged the form holds the mouse capture
// and hands the mouse messages on here; Esc drops nothing. Thumbnails are made only for rows the
// list shows, once per photo while the album is open.
class CAlbumList : private AlbumRowsObserver {
public:
    CAlbumList(AlbumRows& rows, AlbumListEvents& events);
    CAlbumList(const CAlbumList&) = delete;
    CAlbumList& operator=(const CAlbumList&) = delete;
    ~CAlbumList() override;

    // Takes over the list control id of the form: one centred column "Photos", selection of whole
    // rows, and the two flag images.
    void attach(HWND form, int id);
    HWND handle() const { return list; }

    int selectedRow() const;
    // Selects and focuses a row and scrolls it into view.
    void selectRow(int index);
    // Runs a move of the selected row and selects the row where its photo landed. The selection
    // changes of a move don't count as the player's: the preview keeps showing the moved photo.
    void moveSelectedRow(int (*move)(AlbumRows& rows, int selected));

    // Thumbnails instead of the flag images, or back.
    void showThumbnails(bool shown);
    bool thumbnailsShown() const { return withThumbnails; }
    // The open album goes: its photos' thumbnails go with it. What was made for it.
    ThumbnailCounts forgetThumbnails();

    bool isDragging() const { return dragging != 0; }
    // Ends a drag without moving anything.
    void cancelDrag();

    // The form's messages: the list's notifications, and the mouse while a row is dragged. True
    // when they were the list's.
    bool onNotify(NMHDR& header, LRESULT& result);
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void rowsReset() override;
    void rowInserted(int index) override;
    void rowRemoved(int index) override;
    void rowChanged(int index) override;
    // The list draws nothing during a bulk change (nor moves its scroll bar): drawing after each of a
    // large album's rows takes Wine the better part of a minute. All is drawn at the end.
    void bulkChangeBegins() override;
    void bulkChangeEnds() override;
    void showRow(int index, bool inserting);
    void showAllRows();
    // LVN_GETDISPINFO: the thumbnail's image of a row the list is about to show.
    void supplyImage(LVITEMA& item);
    void setDropHighlight(int index, bool on);

    void beginRowDrag(const NMLISTVIEW& notification);
    void continueRowDrag(POINT client);
    void dropDraggedRow(POINT client);
    void endRowDrag();
    void clearDropHighlight();

    AlbumRows& rows;
    AlbumListEvents& events;
    HWND form = nullptr;
    HWND list = nullptr;
    fw::ImageList rowImages;
    CThumbnailImages thumbnails;
    bool withThumbnails = false;
    // Set while a move runs: its selection changes are not the player's.
    int reordering = 0;
    int bulkChanges = 0;
    // Drag and drop: the photo being dragged (its id; its row when the drag began), the highlighted
    // target row (-1: below the last row) and the window the pointer was last over.
    int dragging = 0;
    std::uint64_t draggedPhoto = 0;
    int dragSourceIndex = -1;
    int dropTargetIndex = -1;
    fw::ImageList dragImage;
    HWND lastWindowUnderPointer = nullptr;
};
